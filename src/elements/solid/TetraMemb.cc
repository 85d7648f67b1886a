/*
 * Supplies the tetrahedron-specific objects that the common solid element asks for: reference
 * elements, the kind's shared data and the boundary elements. The choice rests on id_interpol
 * alone, with LINEAIRE giving the linear classes and any other value the quadratic ones.
 */
#include "elements/solid/TetraMemb.h"

#include "boundary/FrontSegment.h"
#include "boundary/FrontSurface.h"
#include "frame/ParaGlob.h"
#include "reference_elements/GeomTetraL.h"
#include "reference_elements/GeomTetraQ.h"

TetraMemb::TetraMemb(int num_maillage, int num_elt, Enum_interpol id_interp, std::string info)
  : ElemSolide(famille_genre, num_maillage, num_elt, id_interp, info)
{
}

TetraMemb::TetraMemb(int num_maillage, int num_elt, Enum_interpol id_interp, const Tableau<Noeud*>& tab,
                     std::string info)
  : ElemSolide(famille_genre, num_maillage, num_elt, id_interp, tab, info)
{
}

ElemGeomC0* TetraMemb::Nouvel_element_reference(int nbi) const
{
  if (id_interpol == LINEAIRE) return new GeomTetraL(nbi);
  // There is no check of the interpolation here: a new one would silently get the quadratic
  // tetrahedron.
  return new GeomTetraQ(nbi);
}

solide::DonnComSolide* TetraMemb::Def_DonneeCommune(ElemGeomC0* main, ElemGeomC0* erreur, ElemGeomC0* masse,
                                                    ElemGeomC0* hourglass)
{
  // Nombres() is dereferenced, so the kind's counts must be attached to the element before its
  // shared data is built.
  return new DonnComTetra(main, erreur, masse, hourglass, *Nombres(), ParaGlob::Dimension());
}

ElFrontiere* TetraMemb::new_frontiere_lin(int, Tableau<Noeud*>& tab, DdlElement& ddelem)
{
  if (id_interpol == LINEAIRE) return new FrontSegLine(tab, ddelem);
  // The segment must agree with the node table received: two nodes for the linear kind, three for
  // the quadratic one.
  return new FrontSegQuad(tab, ddelem);
}

ElFrontiere* TetraMemb::new_frontiere_surf(int, Tableau<Noeud*>& tab, DdlElement& ddelem)
{
  if (id_interpol == LINEAIRE) return new FrontTriaLine(tab, ddelem);
  return new FrontTriaQuad(tab, ddelem);
}
