/*
 * Gives plane strain a zero HsurH0, whatever the record passed in.
 */
#include "laws/viscous/Loi_newton2D_D.h"

double Loi_newton2D_D::HsurH0(SaveResul*) const { return 0.; }
