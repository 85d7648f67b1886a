// Thermal element: commit and roll back of its own values, nodal unknowns in and out of
// service, prescribed fluxes and fluxes in global axes, dynamic-relaxation mass.

#include <iostream>
#include <sstream>

#include "elements/thermal/ElemThermi.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/Enum_variable_metrique.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeH.h"
#include "geometry/Vecteur.h"
#include "nodes/DdlElement.h"
#include "nodes/Noeud.h"
#include "tensors/ordre2/Tenseur.h"

namespace {

// The metric quantities of the point fluxes at t, declared on their first use.
void Declare_metrique_flux(Met_abstraite& metrique)
{
  // The size must equal the number of entries filled below, since the whole table is handed to the
  // metric.
  Tableau<Enum_variable_metrique> tab(7);
  tab(1) = igiB_0;
  tab(2) = igiB_t;
  tab(3) = igijBB_0;
  tab(4) = igijBB_t;
  tab(5) = igijHH_t;
  tab(6) = id_giB_t;
  tab(7) = id_gijBB_t;
  metrique.PlusInitVariables(tab);
}

// Every unknown of the layout, node by node, out of (service false) or back in service.
void Ddl_thermi_en_service(Tableau<Noeud*>& noeuds, const DdlElement& ddl, bool service)
{
  // Stops at the shorter of the node table and the layout: with 8 nodes and a layout of 4, nodes 5
  // to 8 keep their state.
  for (int i = 1; i <= noeuds.Taille() && i <= ddl.NbNoeud(); ++i)
  {
    if (service)
      noeuds(i)->Met_en_service(ddl(i).noeuds_ddl);
    else
      noeuds(i)->Met_hors_service(ddl(i).noeuds_ddl);
  }
}

}  // namespace

// ---------------------------------------------------------------- commit and roll back

void ElemThermi::TdtversT_()
{
  // The flag drops only if the first point has a saved strain state; TversTdt_ raises it again
  // under the same condition.
  if (save_defo.Taille() != 0 && save_defo(1) != nullptr) premier_calcul = false;
  for (int i = 1; i <= energies_tdt.Taille() && i <= energies_t.Taille(); ++i) energies_t(i) = energies_tdt(i);
  energie_bulk_t = energie_bulk_tdt;
}

// Mirror of TdtversT_: the values at t overwrite those at tdt, so what was computed since the last
// commit is lost for the point energies and the bulk energy.
void ElemThermi::TversTdt_()
{
  if (save_defo.Taille() != 0 && save_defo(1) != nullptr) premier_calcul = true;
  for (int i = 1; i <= energies_tdt.Taille() && i <= energies_t.Taille(); ++i) energies_tdt(i) = energies_t(i);
  energie_bulk_tdt = energie_bulk_t;
}

// ---------------------------------------------------------------- flux recovery and error

void ElemThermi::FluxAuNoeud_ResRaid(int, const Tableau<Vecteur>&, const Vecteur&, Tableau<Vecteur*>&, Mat_pleine&,
                                     const Tableau<Vecteur>&, const Vecteur&)
{
}

void ElemThermi::Cal_ErrElem(int, double&, double&, double&, int, const Tableau<Vecteur>&, const Vecteur&,
                             const Tableau<Vecteur>&, const Vecteur&)
{
}

void ElemThermi::Cal_ErrAuxNoeuds(int, const Tableau<Vecteur>&, const Vecteur&, Tableau<Vecteur*>&) {}

// ---------------------------------------------------------------- nodal unknowns

void ElemThermi::Ad_ddl_Flux(const DdlElement&) {}

// The unknowns switched are those of the layout passed in, matched to this element's nodes by
// position, so its order must follow tab_noeud.
void ElemThermi::Inact_ddl_primaire(DdlElement& ddl) { Ddl_thermi_en_service(tab_noeud, ddl, false); }

void ElemThermi::Act_ddl_primaire(DdlElement& ddl) { Ddl_thermi_en_service(tab_noeud, ddl, true); }

void ElemThermi::Inact_ddl_Flux(DdlElement& ddl_flux) { Ddl_thermi_en_service(tab_noeud, ddl_flux, false); }

void ElemThermi::Act_ddl_Flux(DdlElement& ddl_flux) { Ddl_thermi_en_service(tab_noeud, ddl_flux, true); }

// Unlike Act_ddl_Flux, needs no layout: FLUXD1 alone is put in service, on every node of the
// element.
void ElemThermi::Act_premier_ddl_Flux()
{
  for (int i = 1; i <= tab_noeud.Taille(); ++i) tab_noeud(i)->Met_en_service(FLUXD1);
}

const DdlElement& ElemThermi::Tableau_de_Flux1() const
{
  KV_ARRET("\n erreur, fonction non defini pour cette element " << "\n ElemThermi::Tableau_de_Flux1()");
}

// ---------------------------------------------------------------- prescribed and global fluxes

void ElemThermi::LectureDesFlux(bool premier, UtilLecture* entreePrinc, Tableau<CoordonneeH*>& tabFlux)
{
  if (premier) Declare_metrique_flux(*metrique);
  const int d = ParaGlob::Dimension();
  // The first flux fixes the number of components for all points; an empty table gives 0 and the
  // loop below is then never entered.
  const int dH = (tabFlux.Taille() != 0) ? tabFlux(1)->Dimension() : 0;
  std::istream& flot = *entreePrinc->flot_donnee;
  Coordonnee q(d);
  defo->PremierPtInteg();
  // The index i and the strain computer's own point cursor advance together, and the loop ends
  // when either the points or the fluxes run out.
  for (int i = 1; defo->DernierPtInteg() && i <= tabFlux.Taille(); ++i)
  {
    defo->ChangeNumInteg(i);
    const Met_abstraite::Expli& ex = defo->Cal_explicit_t(true);
    for (int k = 1; k <= d; ++k) flot >> q(k);
    // One test covers the d reads, because a failed stream stays failed. It comes before
    // tabFlux(i) is touched, so a bad point keeps its old flux, while the points before it already
    // hold their new values.
    if (flot.fail())
    {
      std::cout << "\n erreur de lecture des flux du point " << i << " de l'element " << num_elt
                << " du maillage " << num_maillage << ", il faut " << d << " valeurs par point ";
      entreePrinc->MessageBuffer("  ElemThermi::LectureDesFlux(...");
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    CoordonneeH& flux = *tabFlux(i);
    if (flux.Dimension() != dH) flux.Change_dim(dH);
    // The values read are in global axes; the dot product with each dual vector gives the
    // contravariant component. With base vectors (2,0) and (0,1), the dual ones are (0.5,0) and
    // (0,1), so q = (4,3) is stored as (2,3).
    for (int j = 1; j <= dH; ++j) flux(j) = ex.giH_t->Coordo(j) * q;
    defo->NevezPtInteg();
  }
  LibereTenseur();
}

// Inverse of the conversion in LectureDesFlux: rebuilds each point's global vector from its
// contravariant components and the natural base at t. The result table is resized here, so the
// caller may pass it empty.
void ElemThermi::FluxEnAbsolues(bool premier, Tableau<CoordonneeH*>& tabFlux, Tableau<Vecteur>& tab)
{
  // Must precede the point loop, where Cal_explicit_t works on this metric.
  if (premier) Declare_metrique_flux(*metrique);
  const int d = ParaGlob::Dimension();
  const int n = tabFlux.Taille();
  if (tab.Taille() != n) tab.Change_taille(n);
  for (int i = 1; i <= n; ++i)
    if (tab(i).Taille() != d) tab(i).Change_taille(d);
  defo->PremierPtInteg();
  for (int i = 1; i <= n && defo->DernierPtInteg(); ++i)
  {
    defo->ChangeNumInteg(i);
    const Met_abstraite::Expli& ex = defo->Cal_explicit_t(true);
    const CoordonneeH& flux = *tabFlux(i);
    Vecteur& v = tab(i);
    // The sum below accumulates, and a row already of the right size still holds the previous
    // call's values, hence the reset.
    for (int k = 1; k <= d; ++k) v(k) = 0.;
    // Bounded by the flux's own dimension, not by d: a flux with 2 components in 3D space sums two
    // base vectors into 3 global components.
    for (int j = 1; j <= flux.Dimension(); ++j)
    {
      const Coordonnee& g = ex.giB_t->Coordo(j);
      // With base vectors (2,0) and (0,1), components (2,3) give 2*(2,0) + 3*(0,1) = (4,3).
      for (int k = 1; k <= d; ++k) v(k) += flux(j) * g(k);
    }
    defo->NevezPtInteg();
  }
  LibereTenseur();
}

// ---------------------------------------------------------------- dynamic relaxation

Ddl_enum_etendu& ElemThermi::Masse_relax_dyn()
{
  // One object shared by all thermal elements, returned by reference so that the initialisation
  // below can replace its content in place.
  static Ddl_enum_etendu masse_relax_dyn(NU_DDL, "-");
  return masse_relax_dyn;
}

void ElemThermi::InitCalculMatriceMassePourRelaxationDynamique(int)
{
  // The named quantity is built only while the shared one still has an empty name, so once it is
  // named, calls from other elements leave it as it is.
  if (Masse_relax_dyn().Nom_vide()) Masse_relax_dyn() = Ddl_enum_etendu("masse_relax_dyn");
}

void ElemThermi::CalculMatriceMassePourRelaxationDynamique(const double&, const double&, const double&,
                                                           const double&, const double&, int)
{
  std::cout << "\n stop *** pour l'instant la methode : ElemThermi::CalculMatriceMassePourRelaxationDynamique"
            << " n'est pas encore operationnelle " << '\n';
  Sortie(1);
}
