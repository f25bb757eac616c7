#include "support/form_fixture.h"
