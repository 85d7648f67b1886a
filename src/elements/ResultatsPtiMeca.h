#ifndef RESULTATSPTIMECA_H
#define RESULTATSPTIMECA_H

// Scalar results of a mechanical element: the list of names it offers and their values at
// one integration point (strain measures, stresses and strain rates in the global or the
// local frame, principal values, Mises and Tresca stresses, invariants of the deviators,
// equivalent strains, energies, coordinates, displacements, surface normals, error,
// temperature). ElemMeca hands its members over in an Etat; the functions keep no state.
// Output path: the evaluations allocate their work tensors per call.

#include <string>

#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/Enum_dure.h"
#include "enums/Enum_type_geom.h"
#include "kinematics/Met_abstraite.h"
#include "kinematics/MesureHorsPlan.h"
#include "laws/framework/Loi_comp_abstraite.h"

class Coordonnee;
class Deformation;
class EnergieMeca;
class LesPtIntegMecaInterne;
class Noeud;

class ResultatsPtiMeca
{
 public:
  // What an element lends to one evaluation at an integration point; nothing is owned.
  struct Etat
  {
    LesPtIntegMecaInterne* lesPtIntegMeca = nullptr;  // states of the points (required)
    Deformation* deformation = nullptr;                // strain computer (required)
    Met_abstraite* metrique = nullptr;                 // its metric (required for cas 1 and 2)
    const Tableau<EnergieMeca>* tab_energ = nullptr;   // energy densities at t+dt, per point
    const Tableau<EnergieMeca>* tab_energ_t = nullptr; // energy densities at t, per point
    const Tableau<Loi_comp_abstraite::SaveResul*>* tab_save_loi = nullptr;  // law records
    const Loi_comp_abstraite* loiComp = nullptr;       // the element's law (its keyword)
    const double* erreur_sig = nullptr;                // stress error, null before an estimate
    const double* erreur_sig_relative = nullptr;       // relative stress error, or null
    bool dilatation = false;                           // thermal-dilatation switch
    int num_elt = 0;                                   // element number, for the messages
    const Noeud* premier_noeud = nullptr;              // first node (its TEMP), or null
  };

  // Names offered by an element of tensor dimension dim_sig_eps, with or without thermal
  // dilatation and a stress error, of law keyword nom_loi ("PRANDTL_REUSS" in it brings the
  // cumulated plastic strain), in a space of dimension dim_espace, of generic geometry
  // type_geom (SURFACE in 3D brings the six normal names). A new list at each call.
  static List_io<Ddl_enum_etendu> Liste_ddl_internes(int dim_sig_eps, bool dilatation, bool avec_erreur,
                                                     const std::string& nom_loi, int dim_espace,
                                                     Enum_type_geom type_geom);

  // Values of enu at point iteg (from 1) of the element described by e: absolue chooses
  // the global frame (else the element's local frame), temps the time of the recomputed
  // strains and of the energies, cas the metric recovery (1, 11 implicit; 2, 12 explicit at
  // t+dt; -1, -2 the metric as held; 1 and 2 first extend the metric's held variables).
  // Entry k is the value of the k-th name; a name the element cannot give is 0, with a
  // message. A point number out of range or another cas stops the run. The strain
  // computer is back on its previous point and measure on return.
  static Tableau<double> Valeur_multi(const Etat& e, bool absolue, Enum_dure temps,
                                      const List_io<Ddl_enum_etendu>& enu, int iteg, int cas);
  // The same into tab_ret, resized to the names' count.
  static void Valeur_multi(const Etat& e, bool absolue, Enum_dure temps, const List_io<Ddl_enum_etendu>& enu,
                           int iteg, int cas, Tableau<double>& tab_ret);

  // Values of enu at the point def is positioned on, with the metric record the caller
  // just computed (the first non-null of impli, expli_tdt, expli; all null stops): nodal
  // stresses, strains and strain rates interpolated, coordinates, displacements, normals
  // and temperature computed; every other name 0 with a message. absolue has no effect.
  static Tableau<double> Valeur_multi_interpoler_ou_calculer(
      const Etat& e, bool absolue, Enum_dure temps, const List_io<Ddl_enum_etendu>& enu, Deformation& def,
      const Met_abstraite::Impli* impli, const Met_abstraite::Expli_t_tdt* expli_tdt,
      const Met_abstraite::Expli* expli);
  // The same into tab_ret, resized to the names' count (no allocation when it has it).
  static void Valeur_multi_interpoler_ou_calculer(const Etat& e, bool absolue, Enum_dure temps,
                                                  const List_io<Ddl_enum_etendu>& enu, Deformation& def,
                                                  const Met_abstraite::Impli* impli,
                                                  const Met_abstraite::Expli_t_tdt* expli_tdt,
                                                  const Met_abstraite::Expli* expli, Tableau<double>& tab_ret);

  // Mises and Tresca stresses of the principal stresses lambda (1, 2 or 3 values;
  // otherwise 0), s33 being the stress across the plane of a plane tensor (see
  // Contraintes_equivalentes).
  static double Mises(const Coordonnee& lambda, double s33 = 0.);
  static double Tresca(const Coordonnee& lambda, double s33 = 0.);
  // The stress across the plane at point iteg (from 1) of the element described by e:
  // that which its law holds, else 0.
  static double Sig33(const Etat& e, int iteg);
  // The strain across the plane at point iteg that the law solves (plane stress), in the
  // element's measure, else 0.
  static double Eps33(const Etat& e, int iteg);
  // The strain across the plane that law solves at the point of record s (plane stress), in
  // measure m, into e33 (true); false and 0 for a law that solves none (or no record).
  static bool Eps33_mesure(const Loi_comp_abstraite* loi, const Loi_comp_abstraite::SaveResul* s,
                           MesureHorsPlan::Mesure m, double& e33);
  // The same in the measure of the strain of type (the law's value for a type of no measure).
  static bool Eps33_mesure(const Loi_comp_abstraite* loi, const Loi_comp_abstraite::SaveResul* s,
                           Enum_type_deformation type, double& e33);
  // sig, the stress of a plane point carried to the global frame of space (3 x 3), gets
  // s33 n n added, n the unit normal g1 x g2 of the point's base giB of two vectors: the
  // whole state, the stress across the plane included. Unchanged for any other base.
  static void Ajoute_hors_plan(TenseurHH& sig, const BaseB& giB, double s33);
  // The same for a strain, e33 its mixed component across the plane.
  static void Ajoute_hors_plan(TenseurBB& eps, const BaseB& giB, double e33);
  // Principal value k of lambda; 0 beyond its size.
  static double Principale(const Coordonnee& lambda, int k);
  // cos 3phi of a deviator of Q = sqrt(II) and third invariant III (trace of the cube) of a
  // tensor of norm norme; 0 when Q is negligible beside norme (Cos3phi_deviateur).
  static double Cos3phi(double Q, double III, double norme);
};

#endif
