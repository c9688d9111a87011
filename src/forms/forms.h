#pragma once

// Everything of the forms toolkit layer in one include.

#include "forms/app.h"
#include "forms/canvas.h"
#include "forms/commondialog.h"
#include "forms/control.h"
#include "forms/control_array.h"
#include "forms/controls.h"
#include "forms/drag.h"
#include "core/error.h"
#include "forms/events.h"
#include "forms/filelists.h"
#include "forms/form.h"
#include "forms/key_poll.h"
#include "forms/lists.h"
#include "forms/picture.h"
#include "forms/picturebox.h"
#include "core/runtime.h"
#include "forms/services.h"
#include "forms/user_input.h"
