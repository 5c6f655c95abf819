#pragma once

#include <gmock/gmock.h>

#include "precompiled.h"
