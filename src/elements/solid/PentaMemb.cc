/*
 * Picks the reference element and boundary classes of a wedge from its interpolation and, for
 * faces, from the face number too, and builds the data record its kind shares.
 */
#include "elements/solid/PentaMemb.h"

#include "boundary/FrontSegment.h"
#include "boundary/FrontSurface.h"
#include "frame/ParaGlob.h"
#include "reference_elements/GeomPentaL.h"
#include "reference_elements/GeomPentaQ.h"
#include "reference_elements/GeomPentaQComp.h"

PentaMemb::PentaMemb(int num_maillage, int num_elt, Enum_interpol id_interp, std::string info)
  : ElemSolide(famille_genre, num_maillage, num_elt, id_interp, info)
{
}

PentaMemb::PentaMemb(int num_maillage, int num_elt, Enum_interpol id_interp, const Tableau<Noeud*>& tab,
                     std::string info)
  : ElemSolide(famille_genre, num_maillage, num_elt, id_interp, tab, info)
{
}

ElemGeomC0* PentaMemb::Nouvel_element_reference(int nbi) const
{
  switch (id_interpol) {
    case LINEAIRE: return new GeomPentaL(nbi);
    case QUADRATIQUE: return new GeomPentaQ(nbi);
    default: return new GeomPentaQComp(nbi);
  }
}

solide::DonnComSolide* PentaMemb::Def_DonneeCommune(ElemGeomC0* main, ElemGeomC0* erreur, ElemGeomC0* masse,
                                                    ElemGeomC0* hourglass)
{
  // The counts are read through Nombres(), null in a bare object, so they must be set first.
  return new DonnComPenta(main, erreur, masse, hourglass, *Nombres(), ParaGlob::Dimension());
}

ElFrontiere* PentaMemb::new_frontiere_lin(int, Tableau<Noeud*>& tab, DdlElement& ddelem)
{
  // Both quadratic interpolations have three-node edges, so one test is enough.
  if (id_interpol == LINEAIRE) return new FrontSegLine(tab, ddelem);
  return new FrontSegQuad(tab, ddelem);
}

ElFrontiere* PentaMemb::new_frontiere_surf(int num, Tableau<Noeud*>& tab, DdlElement& ddelem)
{
  // The form of the face is settled before the interpolation. A triangle has no centre node even
  // in the complete quadratic wedge, so two classes cover it: with QUADRACOMPL, face 4 gives
  // FrontTriaQuad while face 2 goes on to the switch and gives FrontQuadQC.
  if (penta::Face_triangulaire(num)) {
    if (id_interpol == LINEAIRE) return new FrontTriaLine(tab, ddelem);
    return new FrontTriaQuad(tab, ddelem);
  }
  switch (id_interpol) {
    case LINEAIRE: return new FrontQuadLine(tab, ddelem);
    case QUADRATIQUE: return new FrontQuadQuad(tab, ddelem);
    default: return new FrontQuadQC(tab, ddelem);
  }
}
