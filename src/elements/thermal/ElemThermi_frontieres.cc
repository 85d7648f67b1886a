// Frontiers of the thermal element: the kind's builders of a face, an edge, a point
// frontier, and the face and edge strain computers that go with their deletion; the
// layout of the sections is Element's (Element_frontieres.cc).

#include "boundary/ElFrontiere.h"
#include "boundary/FrontPointF.h"
#include "elements/thermal/ElemThermi.h"
#include "nodes/DdlElement.h"
#include "reference_elements/ElemGeomC0.h"

ElFrontiere* ElemThermi::Nouvelle_frontiere(int section, int num)
{
  ElemGeomC0& geom = ElementGeometrique();
  Tableau<Noeud*> tab;
  DdlElement ddl;
  switch (section)
  {
    case SECTION_FACES:
      Noeuds_et_ddl_frontiere(&geom.Nonf()(num), 0, tab, ddl);
      return new_frontiere_surf(num, tab, ddl);
    case SECTION_ARETES:
      Noeuds_et_ddl_frontiere(&geom.NonS()(num), 0, tab, ddl);
      return new_frontiere_lin(num, tab, ddl);
    default:
      Noeuds_et_ddl_frontiere(nullptr, num, tab, ddl);
      return new FrontPointF(tab, ddl, nullptr);
  }
}

Tableau<ElFrontiere*>& ElemThermi::Frontiere_elethermi(int cas, bool force) { return Frontieres_par_sections(cas, force); }

ElFrontiere* ElemThermi::Frontiere_une(int section, int num, bool force)
{
  return Frontiere_de_section(section, num, force, false);
}

ElFrontiere* ElemThermi::Frontiere_surfacique(int num, bool force) { return Frontiere_une(SECTION_FACES, num, force); }

ElFrontiere* ElemThermi::Frontiere_lineique(int num, bool force) { return Frontiere_une(SECTION_ARETES, num, force); }

ElFrontiere* ElemThermi::Frontiere_points(int num, bool force) { return Frontiere_une(SECTION_POINTS, num, force); }

void ElemThermi::Prise_en_compte_des_consequences_suppression_tous_frontieres()
{
  Supprime_defos_frontieres(defo_faces, defo_aretes);
}

void ElemThermi::Prise_en_compte_des_consequences_suppression_une_frontiere(ElFrontiere* elemFront)
{
  Supprime_defo_frontiere(elemFront, defo_faces, defo_aretes);
}
