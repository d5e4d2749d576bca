#pragma once

#include "engine/assets/resources.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_list.hpp"
#include "engine/ui/text_field.hpp"
