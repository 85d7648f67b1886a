/*
 * Builds the 2D null law that answers a thickness ratio of 1.
 */
#include "laws/framework/Loi_rien2D_C.h"

Loi_rien2D_C::Loi_rien2D_C()
    : Loi_rien_commun(LOI_RIEN2D_C, 2, "Loi_rien2D_C", "\n loi de comportement Loi_rien2D_C qui ne fait rien mecaniquement",
                      " Loi_rien2D_C ", 1.0)
{
}
