#pragma once

#include <stdexcept>

namespace hollyfen {

/// The base of every error that the game raises on purpose.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A document or an expression that breaks its grammar.
class ParseError : public Error {
public:
    using Error::Error;
};

/// A text that is not the number, date or pattern it should be.
class FormatError : public Error {
public:
    using Error::Error;
};

class DivideByZeroError : public Error {
public:
    using Error::Error;
};

/// A number too large for where it has to go.
class OverflowError : public Error {
public:
    using Error::Error;
};

/// A value that the operation cannot take, such as an index outside its list.
class ArgumentError : public Error {
public:
    using Error::Error;
};

/// A value read as another type than it has.
class InvalidCastError : public Error {
public:
    using Error::Error;
};

}  // namespace hollyfen
