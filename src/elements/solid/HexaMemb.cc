/*
 * Picks the reference element and the edge and face boundary classes of a hexahedron from its
 * interpolation, and builds the data record its kind shares; the constructors only add the family
 * constants to what they pass to ElemSolide.
 */
#include "elements/solid/HexaMemb.h"

#include "boundary/FrontSegment.h"
#include "boundary/FrontSurface.h"
#include "frame/ParaGlob.h"
#include "reference_elements/GeomHexaQuad.h"
#include "reference_elements/GeomHexaQuadComp.h"
#include "reference_elements/GeomHexalin.h"

HexaMemb::HexaMemb(int num_maillage, int num_elt, Enum_interpol id_interp, std::string info)
  : ElemSolide(famille_genre, num_maillage, num_elt, id_interp, info)
{
}

HexaMemb::HexaMemb(int num_maillage, int num_elt, Enum_interpol id_interp, const Tableau<Noeud*>& tab,
                   std::string info)
  : ElemSolide(famille_genre, num_maillage, num_elt, id_interp, tab, info)
{
}

ElemGeomC0* HexaMemb::Nouvel_element_reference(int nbi) const
{
  // Any value other than LINEAIRE and QUADRATIQUE falls to the complete quadratic geometry, so a
  // further interpolation would need its own case here and in new_frontiere_surf.
  switch (id_interpol) {
    case LINEAIRE: return new GeomHexalin(nbi);
    case QUADRATIQUE: return new GeomHexaQuad(nbi);
    default: return new GeomHexaQuadComp(nbi);
  }
}

solide::DonnComSolide* HexaMemb::Def_DonneeCommune(ElemGeomC0* main, ElemGeomC0* erreur, ElemGeomC0* masse,
                                                   ElemGeomC0* hourglass)
{
  // Nombres() is dereferenced, so the kind's counts must be set before this call.
  return new DonnComHexa(main, erreur, masse, hourglass, *Nombres(), ParaGlob::Dimension());
}

ElFrontiere* HexaMemb::new_frontiere_lin(int, Tableau<Noeud*>& tab, DdlElement& ddelem)
{
  if (id_interpol == LINEAIRE) return new FrontSegLine(tab, ddelem);
  return new FrontSegQuad(tab, ddelem);
}

ElFrontiere* HexaMemb::new_frontiere_surf(int, Tableau<Noeud*>& tab, DdlElement& ddelem)
{
  switch (id_interpol) {
    case LINEAIRE: return new FrontQuadLine(tab, ddelem);
    case QUADRATIQUE: return new FrontQuadQuad(tab, ddelem);
    default: return new FrontQuadQC(tab, ddelem);
  }
}
