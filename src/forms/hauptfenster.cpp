#include "forms/hauptfenster.h"
