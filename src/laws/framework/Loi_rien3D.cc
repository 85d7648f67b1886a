/*
 * Builds the 3D null law, which answers ConstMath::tresgrand as its thickness ratio.
 */
#include "laws/framework/Loi_rien3D.h"

#include "frame/ConstMath.h"

Loi_rien3D::Loi_rien3D()
    : Loi_rien_commun(LOI_RIEN3D, 3, "Loi_rien3D", "\n loi de comportement loi_rien3D qui ne fait rien mecaniquement",
                      " LOI_RIEN3D ", ConstMath::tresgrand)
{
}
