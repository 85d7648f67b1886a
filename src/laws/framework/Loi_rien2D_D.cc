/*
 * Builds the 2D null law that answers a thickness ratio of 0.
 */
#include "laws/framework/Loi_rien2D_D.h"

Loi_rien2D_D::Loi_rien2D_D()
    : Loi_rien_commun(LOI_RIEN2D_D, 2, "Loi_rien2D_D", "\n loi de comportement Loi_rien2D_D qui ne fait rien mecaniquement",
                      " Loi_rien2D_D ", 0.0)
{
}
