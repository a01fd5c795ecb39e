#pragma once

#include "core/io/TemporaryFolder.h"
