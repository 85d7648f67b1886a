// Frontiers of the thermal element: whole sections, one frontier on demand, and what
// goes with their deletion (the face and edge strain computers).
//
// tabb holds the faces, then the edges, then the points; ind_front_surf, ind_front_lin,
// ind_front_point tell whether each section is absent (0), complete (1) or present with
// null entries (2); posi_tab_front_lin and posi_tab_front_point are the positions before
// the edges and before the points.

#include <memory>
#include <vector>

#include "boundary/ElFrontiere.h"
#include "boundary/FrontPointF.h"
#include "elements/thermal/ElemThermi.h"
#include "nodes/DdlElement.h"
#include "reference_elements/ElemGeomC0.h"

namespace {

// Sections of tabb.
enum SectionThermi { FACES_TH = 1, ARETES_TH = 2, POINTS_TH = 3 };

}  // namespace

// The nodes and layout of a frontier whose local nodes are loc (in that order); one
// node k when loc is null.
void ElemThermi::Noeuds_et_ddl_frontiere(const Tableau<int>* loc, int k, Tableau<Noeud*>& tab, DdlElement& ddl) const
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

ElFrontiere* ElemThermi::Nouvelle_frontiere(int section, int num)
{
  ElemGeomC0& geom = ElementGeometrique();
  Tableau<Noeud*> tab;
  DdlElement ddl;
  switch (section)
  {
    case FACES_TH:
      Noeuds_et_ddl_frontiere(&geom.Nonf()(num), 0, tab, ddl);
      return new_frontiere_surf(num, tab, ddl);
    case ARETES_TH:
      Noeuds_et_ddl_frontiere(&geom.NonS()(num), 0, tab, ddl);
      return new_frontiere_lin(num, tab, ddl);
    default:
      Noeuds_et_ddl_frontiere(nullptr, num, tab, ddl);
      return new FrontPointF(tab, ddl, nullptr);
  }
}

Tableau<ElFrontiere*>& ElemThermi::Frontiere_elethermi(int cas, bool force)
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
  for (int l = 1; l <= nbf; l++) nouv.emplace_back(Nouvelle_frontiere(FACES_TH, l));
  for (int j = 1; j <= nba; j++) nouv.emplace_back(Nouvelle_frontiere(ARETES_TH, j));
  for (int k = 1; k <= nbp; k++) nouv.emplace_back(Nouvelle_frontiere(POINTS_TH, k));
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

ElFrontiere* ElemThermi::Frontiere_une(int section, int num, bool force)
{
  const ElemGeomC0& geom = ElementGeometrique_const();
  int nb = 0;
  int* ind = nullptr;
  switch (section)
  {
    case FACES_TH:
      nb = geom.NbFe();
      ind = &ind_front_surf;
      break;
    case ARETES_TH:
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
    const int f = section == FACES_TH ? nb : n_faces;
    const int a = section == ARETES_TH ? nb : n_aretes;
    const int p = section == POINTS_TH ? nb : n_points;
    Tableau<ElFrontiere*> nouv(f + a + p, nullptr);
    if (section != FACES_TH)
      for (int i = 1; i <= f; i++) nouv(i) = tabb(i);
    if (section != ARETES_TH)
      for (int i = 1; i <= a; i++) nouv(f + i) = tabb(posi_tab_front_lin + i);
    if (section != POINTS_TH)
      for (int i = 1; i <= p; i++) nouv(f + a + i) = tabb(posi_tab_front_point + i);
    // Entries of absent sections are null: nothing is lost.
    tabb = nouv;
    posi_tab_front_lin = f;
    posi_tab_front_point = f + a;
  }
  const int debut = section == FACES_TH ? 0 : (section == ARETES_TH ? posi_tab_front_lin : posi_tab_front_point);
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

ElFrontiere* ElemThermi::Frontiere_surfacique(int num, bool force) { return Frontiere_une(FACES_TH, num, force); }

ElFrontiere* ElemThermi::Frontiere_lineique(int num, bool force) { return Frontiere_une(ARETES_TH, num, force); }

ElFrontiere* ElemThermi::Frontiere_points(int num, bool force) { return Frontiere_une(POINTS_TH, num, force); }

void ElemThermi::Prise_en_compte_des_consequences_suppression_tous_frontieres()
{
  for (int i = 1; i <= defo_faces.Taille(); i++)
  {
    delete defo_faces(i);
    defo_faces(i) = nullptr;
  }
  for (int i = 1; i <= defo_aretes.Taille(); i++)
  {
    delete defo_aretes(i);
    defo_aretes(i) = nullptr;
  }
}

void ElemThermi::Prise_en_compte_des_consequences_suppression_une_frontiere(ElFrontiere* elemFront)
{
  if (elemFront == nullptr) return;
  const Enum_type_geom type = elemFront->Type_geom_front();
  if (type == LIGNE && defo_aretes.Taille() != 0)
  {
    const int fin = posi_tab_front_point != 0 ? posi_tab_front_point : tabb.Taille();
    for (int i = posi_tab_front_lin + 1; i <= fin && i <= tabb.Taille(); i++)
    {
      const int j = i - posi_tab_front_lin;
      if (tabb(i) == elemFront && j <= defo_aretes.Taille() && defo_aretes(j) != nullptr)
      {
        delete defo_aretes(j);
        defo_aretes(j) = nullptr;
        return;
      }
    }
  }
  else if (type == SURFACE && defo_faces.Taille() != 0 && posi_tab_front_lin != 0)
  {
    for (int i = 1; i <= posi_tab_front_lin && i <= tabb.Taille(); i++)
      if (tabb(i) == elemFront && i <= defo_faces.Taille() && defo_faces(i) != nullptr)
      {
        delete defo_faces(i);
        defo_faces(i) = nullptr;
        return;
      }
  }
}
