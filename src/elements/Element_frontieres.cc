// Frontier sections of an element, shared by the element bases: whole sections, one
// frontier on demand, and the face and edge strain computers that go with their deletion.
//
// tabb holds the faces, then the edges, then the points; ind_front_surf, ind_front_lin,
// ind_front_point tell whether each section is absent (0), complete (1) or present with
// null entries (2); posi_tab_front_lin and posi_tab_front_point are the positions before
// the edges and before the points.

#include <memory>
#include <vector>

#include "boundary/ElFrontiere.h"
#include "elements/Element.h"
#include "kinematics/Deformation.h"
#include "nodes/DdlElement.h"
#include "reference_elements/ElemGeomC0.h"

void Element::Noeuds_et_ddl_frontiere(const Tableau<int>* loc, int k, Tableau<Noeud*>& tab, DdlElement& ddl) const
{
  const DdlElement& ddl_elem = TableauDdl();
  const int m = loc ? loc->Taille() : 1;
  tab.Change_taille(m);
  ddl = DdlElement(m);
  for (int i = 1; i <= m; i++)
  {
    const int n = loc ? (*loc)(i) : k;
    tab(i) = tab_noeud(n);
    ddl.Change_un_ddlNoeudElement(i, ddl_elem(n));
  }
}

Tableau<ElFrontiere*>& Element::Frontieres_par_sections(int cas, bool force)
{
  if (force) SupprimeFront();
  if (ind_front_surf != 0 || ind_front_lin != 0 || ind_front_point != 0) return tabb;

  const bool faces = cas == 0 || cas == 1 || cas == 4 || cas == 5;
  const bool aretes = cas == 0 || cas == 2 || cas == 4 || cas == 6;
  const bool points = cas == 0 || cas == 3 || cas == 5 || cas == 6;
  const ElemGeomC0& geom = ElementGeometrique_const();
  const int nbf = faces ? geom.NbFe() : 0;
  const int nba = aretes ? geom.NbSe() : 0;
  const int nbp = points ? geom.Nbne() : 0;

  // Built apart first: a kind's builder that stops leaves tabb as it was.
  std::vector<std::unique_ptr<ElFrontiere> > nouv;
  nouv.reserve(nbf + nba + nbp);
  for (int l = 1; l <= nbf; l++) nouv.emplace_back(Nouvelle_frontiere(SECTION_FACES, l));
  for (int j = 1; j <= nba; j++) nouv.emplace_back(Nouvelle_frontiere(SECTION_ARETES, j));
  for (int k = 1; k <= nbp; k++) nouv.emplace_back(Nouvelle_frontiere(SECTION_POINTS, k));
  for (int i = 1; i <= tabb.Taille(); i++) delete tabb(i);  // null after SupprimeFront
  tabb.Change_taille(nbf + nba + nbp);
  for (int i = 1; i <= tabb.Taille(); i++) tabb(i) = nouv[i - 1].release();
  posi_tab_front_lin = nbf;
  posi_tab_front_point = nbf + nba;
  ind_front_surf = faces ? 1 : 0;
  ind_front_lin = aretes ? 1 : 0;
  ind_front_point = points ? 1 : 0;
  return tabb;
}

ElFrontiere* Element::Frontiere_de_section(int section, int num, bool force, bool faces_par_aretes)
{
  const ElemGeomC0& geom = ElementGeometrique_const();
  int nb = 0;
  int* ind = nullptr;
  switch (section)
  {
    case SECTION_FACES:
      nb = faces_par_aretes ? geom.NbSe() : geom.NbFe();
      ind = &ind_front_surf;
      break;
    case SECTION_ARETES:
      nb = geom.NbSe();
      ind = &ind_front_lin;
      break;
    default:
      nb = geom.Nbne();
      ind = &ind_front_point;
      break;
  }
  if (num < 1 || num > nb) return nullptr;

  const bool nouvelle_section = *ind == 0;
  if (nouvelle_section)
  {
    // Room for the section, the present ones kept in their order: faces, edges, points.
    const int n_faces = ind_front_surf != 0 ? posi_tab_front_lin : 0;
    const int n_aretes = ind_front_lin != 0 ? posi_tab_front_point - posi_tab_front_lin : 0;
    const int n_points = ind_front_point != 0 ? tabb.Taille() - posi_tab_front_point : 0;
    const int f = section == SECTION_FACES ? nb : n_faces;
    const int a = section == SECTION_ARETES ? nb : n_aretes;
    const int p = section == SECTION_POINTS ? nb : n_points;
    Tableau<ElFrontiere*> nouv(f + a + p, nullptr);
    if (section != SECTION_FACES)
      for (int i = 1; i <= f; i++) nouv(i) = tabb(i);
    if (section != SECTION_ARETES)
      for (int i = 1; i <= a; i++) nouv(f + i) = tabb(posi_tab_front_lin + i);
    if (section != SECTION_POINTS)
      for (int i = 1; i <= p; i++) nouv(f + a + i) = tabb(posi_tab_front_point + i);
    // Entries of absent sections are null: nothing is lost.
    tabb = nouv;
    posi_tab_front_lin = f;
    posi_tab_front_point = f + a;
  }
  const int debut =
      section == SECTION_FACES ? 0 : (section == SECTION_ARETES ? posi_tab_front_lin : posi_tab_front_point);
  ElFrontiere*& entree = tabb(debut + num);
  if (entree != nullptr) return entree;
  if (!nouvelle_section && !force) return entree;  // deleted or never built: stays null

  entree = Nouvelle_frontiere(section, num);
  bool complete = true;
  for (int i = debut + 1; i <= debut + nb; i++)
    if (tabb(i) == nullptr) complete = false;
  *ind = complete ? 1 : 2;
  return entree;
}

void Element::Supprime_defos_frontieres(Tableau<Deformation*>& faces, Tableau<Deformation*>& aretes)
{
  for (int i = 1; i <= faces.Taille(); i++)
  {
    delete faces(i);
    faces(i) = nullptr;
  }
  for (int i = 1; i <= aretes.Taille(); i++)
  {
    delete aretes(i);
    aretes(i) = nullptr;
  }
}

void Element::Supprime_defo_frontiere(ElFrontiere* elemFront, Tableau<Deformation*>& faces,
                                      Tableau<Deformation*>& aretes)
{
  if (elemFront == nullptr) return;
  const Enum_type_geom type = elemFront->Type_geom_front();
  if (type == LIGNE && aretes.Taille() != 0)
  {
    const int fin = posi_tab_front_point != 0 ? posi_tab_front_point : tabb.Taille();
    for (int i = posi_tab_front_lin + 1; i <= fin && i <= tabb.Taille(); i++)
    {
      const int j = i - posi_tab_front_lin;
      if (tabb(i) == elemFront && j <= aretes.Taille() && aretes(j) != nullptr)
      {
        delete aretes(j);
        aretes(j) = nullptr;
        return;
      }
    }
  }
  else if (type == SURFACE && faces.Taille() != 0 && posi_tab_front_lin != 0)
  {
    for (int i = 1; i <= posi_tab_front_lin && i <= tabb.Taille(); i++)
      if (tabb(i) == elemFront && i <= faces.Taille() && faces(i) != nullptr)
      {
        delete faces(i);
        faces(i) = nullptr;
        return;
      }
  }
}
