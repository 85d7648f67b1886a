// Thermal element: construction, copy, destruction and ownership.

#include "elements/thermal/ElemThermi.h"

#include "Resolin/Mat_pleine.h"
#include "boundary/ElFrontiere.h"
#include "enums/EnumElemTypeProblem.h"
#include "laws/friction/CompFrotAbstraite.h"
#include "points/LesPtIntegThermiInterne.h"

// Builds, copies and frees the thermal element's own data, and defines the two class-wide metric
// operations, null until a point search chooses them. The copy constructor duplicates strain
// computers, per-point records and the error value, while laws and metric stay shared pointers. It
// works in dependency order: strain computers first, then the records they create, then the law
// records. Libere_possessions does the release for both the destructor and a copy that fails
// midway, so a newly owned member must be handled there too.
ElemThermi::Operation_PointM ElemThermi::PointM = nullptr;
ElemThermi::Operation_BaseND ElemThermi::BaseND = nullptr;

// ---------------------------------------------------------------- construction

ElemThermi::ElemThermi() : Element(0, -3) { id_problem = THERMIQUE; }

ElemThermi::ElemThermi(int num_maill, int num_id) : Element(num_maill, num_id) { id_problem = THERMIQUE; }

ElemThermi::ElemThermi(int num_maill, int num_id, const Tableau<Noeud*>& tab) : Element(num_maill, num_id, tab)
{
  id_problem = THERMIQUE;
}

// The problem type goes straight to the Element constructor here, so the body has nothing to set,
// unlike the shorter forms above.
ElemThermi::ElemThermi(int num_maill, int num_id, Enum_interpol id_interpol, Enum_geom id_geom, std::string info)
  : Element(num_maill, num_id, id_interpol, id_geom, THERMIQUE, info)
{
}

ElemThermi::ElemThermi(int num_maill, int num_id, const std::string& nom_interpol, const std::string& nom_geom,
                       std::string info)
  : Element(num_maill, num_id, nom_interpol, nom_geom, NomElemTypeProblem(THERMIQUE), info)
{
}

ElemThermi::ElemThermi(int num_maill, int num_id, const Tableau<Noeud*>& tab, Enum_interpol id_interpol,
                       Enum_geom id_geom, std::string info)
  : Element(num_maill, num_id, tab, id_interpol, id_geom, THERMIQUE, info)
{
}

ElemThermi::ElemThermi(int num_maill, int num_id, const Tableau<Noeud*>& tab, const std::string& nom_interpol,
                       const std::string& nom_geom, std::string info)
  : Element(num_maill, num_id, tab, nom_interpol, nom_geom, NomElemTypeProblem(THERMIQUE), info)
{
}

// The hourglass elements and their matrix are absent from this list, so they keep their empty
// defaults and the two objects never share an owned pointer.
ElemThermi::ElemThermi(const ElemThermi& elt)
  : Element(elt), energie_bulk_t(elt.energie_bulk_t), energie_bulk_tdt(elt.energie_bulk_tdt),
    puissance_bulk(elt.puissance_bulk), pts_thermi(nullptr), loi_meca(elt.loi_meca), loi_thermo(elt.loi_thermo),
    loi_frottement(elt.loi_frottement), avec_dilatation(elt.avec_dilatation), metrique(elt.metrique),
    energies_tdt(elt.energies_tdt), energies_t(elt.energies_t), energie_element(elt.energie_element),
    premier_calcul(true), masse_volumique(elt.masse_volumique), type_hourglass(elt.type_hourglass),
    coef_hourglass(elt.coef_hourglass)
{
  id_problem = THERMIQUE;
  // The destructor does not run for an object whose constructor throws, hence the explicit release
  // in the handler.
  try
  {
    // tab_noeud is the copy's own table, so the new strain computer does not refer to the source's
    // one.
    if (elt.defo) defo = elt.defo->Nevez_deformation(tab_noeud);
    if (elt.defo_erreur) defo_erreur = elt.defo_erreur->Nevez_deformation(tab_noeud);
    if (elt.defo_masse) defo_masse = elt.defo_masse->Nevez_deformation(tab_noeud);
    // strain records, new then assigned from the source's
    save_defo.Change_taille(elt.save_defo.Taille(), nullptr);
    for (int j = 1; j <= save_defo.Taille(); ++j)
    {
      // The strain computer creates the record, so defo must already be set; without it the
      // entries stay null and the assignment is skipped.
      if (defo) save_defo(j) = defo->New_et_Initialise();
      if (save_defo(j) && elt.save_defo(j)) *save_defo(j) = *elt.save_defo(j);
    }
    // Face and edge strain computers on the copy's own frontiers; the copy of Element has
    // built none, so they stay null until the frontiers are built again.
    defo_faces.Change_taille(elt.defo_faces.Taille(), nullptr);
    // Faces take positions 1 to posi_tab_front_lin of tabb, so face j is looked up at j itself.
    for (int j = 1; j <= defo_faces.Taille(); ++j)
      if (elt.defo_faces(j) && j <= posi_tab_front_lin && j <= tabb.Taille() && tabb(j) != nullptr)
        defo_faces(j) = elt.defo_faces(j)->Nevez_deformation(tabb(j)->TabNoeud());
    defo_aretes.Change_taille(elt.defo_aretes.Taille(), nullptr);
    for (int j = 1; j <= defo_aretes.Taille(); ++j)
    {
      // Edges follow the faces in tabb: with posi_tab_front_lin at 6, edge 3 is at position 9,
      // which must not go past posi_tab_front_point.
      const int k = posi_tab_front_lin + j;
      if (elt.defo_aretes(j) && ind_front_lin != 0 && k <= posi_tab_front_point && k <= tabb.Taille() &&
          tabb(k) != nullptr)
        defo_aretes(j) = elt.defo_aretes(j)->Nevez_deformation(tabb(k)->TabNoeud());
    }
    // law records
    save_loi_meca.Change_taille(elt.save_loi_meca.Taille(), nullptr);
    for (int j = 1; j <= save_loi_meca.Taille(); ++j)
    {
      // The law is shared but its record is not: each point of the copy gets a new one, so later
      // changes to it do not reach the source's.
      if (loi_meca) save_loi_meca(j) = loi_meca->New_et_Initialise();
      if (save_loi_meca(j) && elt.save_loi_meca(j)) *save_loi_meca(j) = *elt.save_loi_meca(j);
    }
    save_loi_thermo.Change_taille(elt.save_loi_thermo.Taille(), nullptr);
    for (int j = 1; j <= save_loi_thermo.Taille(); ++j)
    {
      if (loi_thermo) save_loi_thermo(j) = loi_thermo->New_et_Initialise();
      if (save_loi_thermo(j) && elt.save_loi_thermo(j)) *save_loi_thermo(j) = *elt.save_loi_thermo(j);
    }
    if (elt.erreur_flux) erreur_flux = new double(*elt.erreur_flux);
  }
  catch (...)
  {
    // Tables are filled with nullptr before their loops and owned pointers start null, so a partly
    // built copy can be released at whatever step the exception came.
    Libere_possessions();
    throw;
  }
}

ElemThermi::~ElemThermi() { Libere_possessions(); }

void ElemThermi::Libere_possessions() noexcept
{
  for (int i = 1; i <= save_loi_meca.Taille(); ++i) { delete save_loi_meca(i); save_loi_meca(i) = nullptr; }
  for (int i = 1; i <= save_loi_thermo.Taille(); ++i) { delete save_loi_thermo(i); save_loi_thermo(i) = nullptr; }
  for (int i = 1; i <= save_defo.Taille(); ++i) { delete save_defo(i); save_defo(i) = nullptr; }
  // an edge or face entry that designates a main strain computer is not deleted twice
  for (int i = 1; i <= defo_faces.Taille(); ++i)
  {
    Deformation* d = defo_faces(i);
    // These comparisons need the main pointers as they were, so faces and edges must be handled
    // before the three main strain computers are released and nulled.
    if (d != defo && d != defo_erreur && d != defo_masse) delete d;
    defo_faces(i) = nullptr;
  }
  for (int i = 1; i <= defo_aretes.Taille(); ++i)
  {
    Deformation* d = defo_aretes(i);
    if (d != defo && d != defo_erreur && d != defo_masse) delete d;
    defo_aretes(i) = nullptr;
  }
  // The error and capacity computers may be the same object as defo. It is then deleted once,
  // through defo, which has to come last because both tests read it.
  if (defo_erreur != defo) delete defo_erreur;
  defo_erreur = nullptr;
  if (defo_masse != defo) delete defo_masse;
  defo_masse = nullptr;
  delete defo;
  defo = nullptr;
  delete erreur_flux;
  erreur_flux = nullptr;
  for (int i = 1; i <= elements_hourglass.Taille(); ++i)
  {
    // Each internal element is itself an ElemThermi, so its destructor runs this same release on
    // its own members.
    delete elements_hourglass(i);
    elements_hourglass(i) = nullptr;
  }
  delete raideur_hourglass;
  raideur_hourglass = nullptr;
}
