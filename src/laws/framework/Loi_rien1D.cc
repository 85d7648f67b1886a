/*
 * Builds the 1D null law, with a thickness ratio of 1.
 */
#include "laws/framework/Loi_rien1D.h"

Loi_rien1D::Loi_rien1D()
    : Loi_rien_commun(LOI_RIEN1D, 1, "Loi_rien1D", "\n loi de comportement loi_rien1D qui ne fait rien mecaniquement",
                      " LOI_RIEN1D ", 1.0)
{
}
