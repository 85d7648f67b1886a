#ifndef LOI_COMP_ABSTRAITE_H
#define LOI_COMP_ABSTRAITE_H

// Base of every mechanical constitutive law: the strain measure the law works in, the
// particular quantities it can expose at its points, its display level (a number or a
// function), its temperatures, the point being computed, its CPU counter and the work
// tensors of the thermal strain split. It fixes the interface through which elements,
// composite laws and output reach a law, and defines SaveResul, the base of the record
// (the law's history) that each integration point owns.

#include <iosfwd>
#include <list>
#include <map>
#include <string>
#include <typeinfo>

#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "enums/Enum_dure.h"
#include "enums/Enum_type_deformation.h"
#include "enums/EnumTypeQuelconque.h"
#include "frame/Temps_CPU_KVpp.h"
#include "kinematics/Met_abstraite.h"
#include "laws/framework/LoiAbstraiteGeneral.h"
#include "laws/thermal/CompThermoPhysiqueAbstraite.h"
#include "quantities/TypeQuelconque.h"

class BaseB;
class BaseH;
class BlocGen;
class Coordonnee;
class DdlElement;
class Ddl_enum_etendu;
class Ddl_etendu;
class Deformation;
class EnergieMeca;
class Fonction_nD;
class LesPtIntegMecaInterne;
class Mat_pleine;
class Noeud;
class ParaAlgoControle;
class PtIntegMecaInterne;
class TenseurBB;
class TenseurHH;
class TenseurHHHH;
class ThermoDonnee;
class UmatAbaqus;
class Vecteur;
class VariationsMetrique;

// A law failed to compute at a point (recoverable: the algorithm reduces its step).
class ErrNonConvergence_loiDeComportement
{
 public:
  ErrNonConvergence_loiDeComportement() = default;
  explicit ErrNonConvergence_loiDeComportement(int c) : cas(c) {}
  int cas = 0;  // kind of failure, 0 when unspecified
};

class Loi_comp_abstraite : public LoiAbstraiteGeneral
{
 public:
  // The record one integration point owns for its law (its history). Made by the law's
  // New_et_Initialise, deleted by its owner (the element's point storage, or the composite
  // law holding it).
  class SaveResul
  {
   public:
    SaveResul() = default;
    SaveResul(const SaveResul&) = default;
    virtual ~SaveResul() = default;

    // A new copy of the record, owned by the caller.
    virtual SaveResul* Nevez_SaveResul() const = 0;
    virtual SaveResul& operator=(const SaveResul& a) = 0;
    // The record's part of the restart file.
    virtual void Lecture_base_info(std::istream& ent, int cas) = 0;
    virtual void Ecriture_base_info(std::ostream& sort, int cas) = 0;
    // Commit: the values at t+dt become those at t; base: nothing.
    virtual void TdtversT() {}
    // Roll back: the values at t+dt are reset from those at t; base: nothing.
    virtual void TversTdt() {}
    virtual void Affiche() const = 0;
    // Expresses the stored tensors in a new local basis.
    virtual void ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine& gamma) = 0;
    // Completes the record with element data given by reference (a material frame...).
    virtual void Complete_SaveResul(const BlocGen& bloc, const Tableau<Coordonnee>& tab_coor,
                                    const Loi_comp_abstraite* loi) = 0;
    // 1 when the record is complete; base: 1.
    virtual int TestComplet() { return 1; }
    // The cumulated plastic strain of the point; base: not available, stops the run.
    virtual double Deformation_plastique();
    // The stored particular quantities by identifier, or null; base: null.
    virtual std::map<EnumTypeQuelconque, TypeQuelconque>* Map_type_quelconque() { return nullptr; }
  };

  // No identity yet (RIEN_COMP, dimension 0, RIEN_CATEGORIE_LOI_COMP, NU_DDL).
  Loi_comp_abstraite();
  // A mechanical law of that identity and dimension (degrees of freedom SIG11).
  Loi_comp_abstraite(Enum_comp id_compor, Enum_categorie_loi_comp id_categorie, int dimension_loi);
  // The same from the law keyword (a word that is no law keyword stops the run).
  Loi_comp_abstraite(const std::string& nom, Enum_categorie_loi_comp id_categorie, int dimension_loi);
  // Copies the law's data; the per-call state (point, temperatures, work tensors,
  // simplified tangent) starts afresh. An inline display function is cloned, a named one
  // shared.
  Loi_comp_abstraite(const Loi_comp_abstraite& a);
  Loi_comp_abstraite& operator=(const Loi_comp_abstraite&) = delete;
  // Deletes the work tensors and an inline display function.
  ~Loi_comp_abstraite() override;

  // ------------------------------------------------------------ virtual operations
  void Modif_comp_tangent_simplifie(bool etat) override { comp_tangent_simplifie = etat; }
  bool Test_loi_simplife() override { return comp_tangent_simplifie; }

  // The law's record for one integration point, owned by the caller; base: null (no history).
  virtual SaveResul* New_et_Initialise() { return nullptr; }
  // Prints the law's specific data of a point; base: nothing.
  virtual void AfficheDataSpecif(std::ostream&, SaveResul*) const {}
  // Adds the quantities the law needs from elsewhere; base: none.
  virtual void Besoin_de_grandeurs_particuliere(std::list<EnumTypeQuelconque>&) const {}
  // Asks the law to store the listed quantities at its points; base: nothing.
  virtual void Activation_stockage_grandeurs_quelconques(std::list<EnumTypeQuelconque>&) {}
  // Inserts the storage of the requested quantities into a point's record; base: nothing.
  virtual void Insertion_conteneur_dans_save_result(SaveResul*) {}
  // Equivalent moduli asked by the elements; base: not defined, stops the run.
  virtual double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul);
  virtual double Module_compressibilite_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul);
  // True when Module_compressibilite_equivalent gives the bulk modulus that goes with
  // Module_young_equivalent (the elements then take the dilatational wave speed); base: false.
  virtual bool Compressibilite_equivalente_connue() const { return false; }
  // Transverse strains of the plane-stress and uniaxial laws; base: stops the run.
  virtual double Eps33BH(SaveResul* saveResul) const;
  virtual double Eps22BH(SaveResul* saveResul) const;
  // The stress across the plane held at the point of record saveResul, into s33 (true),
  // for the plane-strain laws that keep it; base: false (none held, the derived stresses
  // take 0 across the plane).
  virtual bool Contrainte_hors_plan(const SaveResul*, double&) const { return false; }
  // The strain across the plane at the point of record saveResul, in the law's measure, into
  // e33 (true), for the plane-stress laws that solve it; base: false (the plane is held, 0).
  virtual bool Deformation_hors_plan(const SaveResul*, double&) const { return false; }
  // The same at t, the start of the step.
  virtual bool Deformation_hors_plan_t(const SaveResul*, double&) const { return false; }
  // Both at once, at t+dt into e33 and at t into e33_t (true when the law gives both); base:
  // the two above.
  virtual bool Deformations_hors_plan(const SaveResul* s, double& e33, double& e33_t) const
  {
    return Deformation_hors_plan(s, e33) && Deformation_hors_plan_t(s, e33_t);
  }
  // True when the law, as it computes the stress (its working quantities included), may read
  // the point's equivalent strains, strain invariants or rate across the plane; the drivers
  // then take them with the strain across the plane before the law too. Base: true.
  virtual bool Lit_deformations_du_point() const { return true; }
  // The measure of that strain: the law's own; a law that integrates the rate across the
  // plane gives the logarithmic one.
  virtual Enum_type_deformation Mesure_hors_plan() const { return type_de_deformation; }
  // Thickness and width ratios and their variations; base: all but HsurH0 stop the run.
  virtual double HsurH0(SaveResul* saveResul) const = 0;
  // The thickness ratio h/h0 of the law's own plane-stress state at t+dt, whose strain in the
  // law's measure is its thickness strain, and its slope with the trace sigma^ij g_ij of the
  // stress at the last computation: a membrane takes it as its thickness. True when the law
  // gives one; r is then not finite where no thickness has the law's strain. Base: none (false).
  virtual bool Rapport_epaisseur(SaveResul*, double& /*r*/, double& /*pente*/) const { return false; }
  // That slope for an isotropic point of bulk and shear moduli K, G, whose thickness strain
  // varies as -nu/E times the trace: dr_de (dr / d eps33) (2G - 3K) / (18 K G); 0 without moduli.
  // The variation of that ratio per ddl at the last implicit computation of a point, when the
  // law has it (the element takes it in place of the slope); base: none (null).
  virtual const Vecteur* d_Rapport_epaisseur(SaveResul*) const { return nullptr; }
  // The section ratio S/S0 of the law's own uniaxial-stress state at t+dt, the product of its
  // two transverse stretches: a bar takes it as its section. True when the law gives one.
  // Base: none (false).
  virtual bool Rapport_section(SaveResul*, double& /*r*/) const { return false; }
  // Its variation per ddl at the last implicit computation of the point, when the law has it
  // (valid until the law's next call); base: none (null).
  virtual const Vecteur* d_Rapport_section(SaveResul*) const { return nullptr; }
  static double Pente_epaisseur_isotrope(double dr_de, double K, double G)
  {
    const double d = 18. * K * G;
    return (d != 0.) ? dr_de * (2. * G - 3. * K) / d : 0.;
  }
  virtual const Vecteur* d_HsurH0(SaveResul* saveResul, Vecteur& d_h) const;
  virtual double BsurB0(SaveResul* saveResul) const;
  virtual const Vecteur* d_BsurB0(SaveResul* saveResul, Vecteur& d_b) const;
  // The plane-stress wrapper of a 3D law, or null; base: null.
  virtual Loi_comp_abstraite* Contraintes_planes_de_3D() { return nullptr; }
  // Values and names of the law's particular quantities for output; base: none.
  virtual void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* saveResul,
                                     std::list<int>& decompte) const;
  virtual void ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const;
  // A new law equal to this one, owned by the caller.
  virtual Loi_comp_abstraite* Nouvelle_loi_identique() const = 0;
  // Stress at the end of an explicit step.
  virtual void Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, TenseurBB& gijBB_t,
                              TenseurHH& gijHH_t, BaseB& giB, BaseH& giH, TenseurBB& epsBB, TenseurBB& delta_epsBB,
                              TenseurBB& gijBB, TenseurHH& gijHH, Tableau<TenseurBB*>& d_gijBB, double& jacobien_0,
                              double& jacobien, TenseurHH& sigHH, EnergieMeca& energ, const EnergieMeca& energ_t,
                              double& module_compressibilite, double& module_cisaillement,
                              const Met_abstraite::Expli_t_tdt& ex) = 0;
  // Stress at t+dt and its variations with respect to the degrees of freedom.
  virtual void Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB& giB_t,
                                   TenseurBB& gijBB_t, TenseurHH& gijHH_t, BaseB& giB_tdt,
                                   Tableau<BaseB>& d_giB_tdt, BaseH& giH_tdt, Tableau<BaseH>& d_giH_tdt,
                                   TenseurBB& epsBB_tdt, Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB,
                                   TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt,
                                   Tableau<TenseurHH*>& d_gijHH_tdt, double& jacobien_0, double& jacobien,
                                   Vecteur& d_jacobien_tdt, TenseurHH& sigHH_tdt, Tableau<TenseurHH*>& d_sigHH,
                                   EnergieMeca& energ, const EnergieMeca& energ_t, double& module_compressibilite,
                                   double& module_cisaillement, const Met_abstraite::Impli& ex) = 0;
  // Stress and tangent with respect to the strain (UMAT mode, wrapper and composite
  // laws); base: not implemented, stops the run.
  virtual void Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH& sigHH_t, TenseurBB& DepsBB,
                                  TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB, double& jacobien_0, double& jacobien,
                                  TenseurHH& sigHH_tdt, TenseurHHHH& d_sigma_deps, EnergieMeca& energ,
                                  const EnergieMeca& energ_t, double& module_compressibilite,
                                  double& module_cisaillement, const Met_abstraite::Umat_cont& ex);
  // Whether Calcul_dsigma_deps computes (the base's stops): a law that drives this one through
  // it refuses it at reading. A law holding laws answers for them.
  virtual bool Calcul_dsigma_deps_fourni() const { return false; }
  // The laws this one holds (a wrapper's inner law, a composed law's parts), 1 to
  // Nb_lois_tenues(): the laws named by an inner law are resolved through them. Base: none.
  virtual int Nb_lois_tenues() const { return 0; }
  virtual Loi_comp_abstraite* Loi_tenue(int) const { return nullptr; }
  // The strain measure m for this law and every law it holds, at any depth: the element
  // computes the one strain of the outer law, which the laws held receive.
  virtual void Impose_mesure(Enum_type_deformation m);
  // A law held at any depth whose own tail named another measure than this law's stops the
  // reading with both laws, both measures, and the file and line of that tail.
  void Verifie_mesures_tenues(UtilLecture& entree) const;
  // The law of the material nom, to which this one hands its strain, named another measure in
  // its tail: stops with both laws, both measures and the place of that tail.
  void Verifie_mesure_de(const Loi_comp_abstraite& l, const std::string& nom) const;
  // Working quantities the law needs before its stress, from the point, the strains, the
  // thermal data and whichever metric record is given (the others null).
  virtual void CalculGrandeurTravail(const PtIntegMecaInterne& ptintmeca, const Deformation& def, Enum_dure temps,
                                     const ThermoDonnee& dTP, const Met_abstraite::Impli* ex_impli,
                                     const Met_abstraite::Expli_t_tdt* ex_expli_tdt,
                                     const Met_abstraite::Umat_cont* ex_umat,
                                     const List_io<Ddl_etendu>* exclure_dd_etend,
                                     const List_io<const TypeQuelconque*>* exclure_Q) = 0;
  // The point being computed (not owned); composite laws forward it to their internal laws.
  virtual void IndiquePtIntegMecaInterne(const PtIntegMecaInterne* ptintmeca) { ptintmeca_en_cours = ptintmeca; }
  // The temperature of that time changed; base: nothing.
  virtual void RepercuteChangeTemperature(Enum_dure) {}
  // The element and integration point numbers of the coming computation, for a law that
  // hands its points to an outside process; base: nothing.
  virtual void Mise_a_jour_nbe_nbptinteg(int, int) {}

  // ------------------------------------------------------------ drivers at a point
  // What a mechanical element calls once per integration point, after it has set the
  // point on its Deformation (ChangeNumInteg, Mise_a_jour_data_specif). Each driver computes
  // strain and metric, positions and temperatures of the point, the thermal split when
  // `dilatation` (through the thermal law loiTP and its record saveTP, both null when the
  // element has none), the kinematic invariants, the law's working quantities, the law's
  // stress, the stress invariants, and for a strain measure other than Almansi sets each
  // d_epsBB(i) to half the metric variation. Only the stress call is guarded: a failure
  // inside it becomes ErrNonConvergence_loiDeComportement (ErrSortie, ErrSortieFinale and
  // ErrNonConvergence_loiDeComportement pass unchanged). The record returned points into
  // the Deformation's metric and stays valid until its next computation.
  // True when the explicit stress reads neither the metric's variations nor the strain's,
  // so that the element may leave them out.
  virtual bool Explicite_sans_variations() const { return false; }
  // True when the explicit stress at t+dt and the law's working quantities read, of the
  // metric at 0 and t, at most the Jacobian at 0, so that the element may restore the
  // point's metric at 0 and t only in part.
  virtual bool Explicite_metrique_tdt_seule() const { return false; }
  // Stress at the end of an explicit step, kinematics at t.
  virtual const Met_abstraite::Expli& Cal_explicit_t(SaveResul* saveDon, Deformation& def, DdlElement& tab_ddl,
                                                     PtIntegMecaInterne& ptIntegMeca, Tableau<TenseurBB*>& d_epsBB,
                                                     double& jacobien, CompThermoPhysiqueAbstraite::SaveResul* saveTP,
                                                     CompThermoPhysiqueAbstraite* loiTP, bool dilatation,
                                                     EnergieMeca& energ, const EnergieMeca& energ_t,
                                                     bool premier_calcul);
  // The same with kinematics at t+dt.
  virtual const Met_abstraite::Expli_t_tdt& Cal_explicit_tdt(SaveResul* saveDon, Deformation& def,
                                                             DdlElement& tab_ddl, PtIntegMecaInterne& ptIntegMeca,
                                                             Tableau<TenseurBB*>& d_epsBB, double& jacobien,
                                                             CompThermoPhysiqueAbstraite::SaveResul* saveTP,
                                                             CompThermoPhysiqueAbstraite* loiTP, bool dilatation,
                                                             EnergieMeca& energ, const EnergieMeca& energ_t,
                                                             bool premier_calcul);
  // Stress at t+dt and its variations with respect to the degrees of freedom (Newton).
  // Out: jacobien and d_jacobien_tdt (at t+dt), d_sigHH, the strain variations d_epsBB.
  virtual const Met_abstraite::Impli& Cal_implicit(SaveResul* saveDon, Deformation& def, DdlElement& tab_ddl,
                                                   PtIntegMecaInterne& ptIntegMeca, Tableau<TenseurBB*>& d_epsBB,
                                                   double& jacobien, Vecteur& d_jacobien_tdt,
                                                   Tableau<TenseurHH*>& d_sigHH, const ParaAlgoControle& pa,
                                                   CompThermoPhysiqueAbstraite::SaveResul* saveTP,
                                                   CompThermoPhysiqueAbstraite* loiTP, bool dilatation,
                                                   EnergieMeca& energ, const EnergieMeca& energ_t,
                                                   bool premier_calcul);
  // True when the stress variations of Calcul_DsigmaHH_tdt depend on a degree of freedom
  // only through the variations of the strain, of the metric at t+dt (both variances) and of
  // the Jacobian, linearly, and read neither the base variations nor the number of degrees
  // of freedom beyond the tables' sizes; base: false.
  virtual bool Tangente_par_metrique() const { return false; }
  // Cal_implicit for such a law in symmetric storage (3D or 2D) with Almansi's strain: the
  // metric is computed without its variations and the law answers for the unit variations
  // of the metric (six in 3D, three in 2D), in six.d_sigHH; the caller combines them with
  // the metric's variations.
  const Met_abstraite::Impli& Cal_implicit_metrique(SaveResul* saveDon, Deformation& def,
                                                    PtIntegMecaInterne& ptIntegMeca, VariationsMetrique& six,
                                                    double& jacobien, CompThermoPhysiqueAbstraite::SaveResul* saveTP,
                                                    CompThermoPhysiqueAbstraite* loiTP, bool dilatation,
                                                    EnergieMeca& energ, const EnergieMeca& energ_t,
                                                    bool premier_calcul);
  // As Cal_implicit for linear buckling (no display checks, zero thermal increment).
  virtual void Cal_flamb_lin(SaveResul* saveDon, Deformation& def, DdlElement& tab_ddl,
                             PtIntegMecaInterne& ptIntegMeca, Tableau<TenseurBB*>& d_epsBB, double& jacobien,
                             Vecteur& d_jacobien_tdt, Tableau<TenseurHH*>& d_sigHH, const ParaAlgoControle& pa,
                             CompThermoPhysiqueAbstraite::SaveResul* saveTP, CompThermoPhysiqueAbstraite* loiTP,
                             bool dilatation, EnergieMeca& energ, const EnergieMeca& energ_t, bool premier_calcul);
  // The driver used when the program answers the UMAT calls of an outside code: def is
  // the point's Def_Umat, the strain, increment, times and temperature come from the
  // record umat, the law computes its stress and tangent with respect to the strain in an
  // orthonormal frame (Calcul_dsigma_deps), and the results go back into the record. The
  // record's sizes, times and temperatures are checked first (a bad record stops the
  // run). The law's call is guarded as in the other drivers. It sets the algorithm's time
  // and increment from the record.
  virtual void ComportementUmat(SaveResul* saveDon, Deformation& def, PtIntegMecaInterne& ptIntegMeca,
                                ParaAlgoControle& pa, CompThermoPhysiqueAbstraite::SaveResul* saveTP,
                                CompThermoPhysiqueAbstraite* loiTP, bool dilatation, UmatAbaqus& umat,
                                bool premier_calcul);
  // Prepares the element's nodes and the law's storage when an element receives the law:
  // calls Activ_donnees.
  virtual void Activation_donnees(Tableau<Noeud*>& tabnoeud, bool dilatation, LesPtIntegMecaInterne& lesPtMeca)
  {
    Activ_donnees(tabnoeud, dilatation, lesPtMeca);
  }

  // ------------------------------------------------------------ invariants, temperature
  // Equivalent stresses of the point (Mises, largest shear) from the eigenvalues of the
  // mixed stress SigHH.gijBB, and its invariants (trace, II, determinant) when the point
  // asks for them.
  void CalculInvariants_contraintes(PtIntegMecaInterne& ptIntegMeca, const TenseurBB& gijBB, const TenseurHH& gijHH);
  // Invariants of the strain and of the strain rate (mixed with gijHH) when the point
  // asks for them.
  // At a plane point whose law solves the strain across the plane: the equivalent strains and
  // the strain invariants of the point taken again with that strain (the law's last value in
  // the element's measure), as the law sees its state; gijHH the metric of the invariants,
  // gijHH_tdt that of the equivalent strains, and the point's rate across the plane (Deps33).
  // Elsewhere nothing but Deps33 = 0.
  void Equivalents_hors_plan(const Deformation& def, PtIntegMecaInterne& ptIntegMeca, const TenseurHH& gijHH,
                             const TenseurHH& gijHH_tdt);
  void CalculInvariants_cinematique(PtIntegMecaInterne& ptIntegMeca, const TenseurBB& gijBB,
                                    const TenseurHH& gijHH);
  // For a thermo-dependent law: interpolates the point's temperature of that time, makes
  // it the one in force and tells the law; nothing otherwise.
  void Mise_a_jour_temperature(Enum_dure temps, Deformation& def);
  // Puts the temperature in service at every node when the law is thermo-dependent or
  // dilatation is asked (a node without it stops the run), and sizes the storage of the
  // display function's typed arguments.
  void Activ_donnees(Tableau<Noeud*>& tabnoeud, bool dilatation, LesPtIntegMecaInterne& lesPtMeca);

  // ------------------------------------------------------------ the point being computed
  // The record, the element's strain and the point a composite law hands to an internal
  // law before calling its stress operations (none owned).
  void IndiqueSaveResult(SaveResul* s) { saveResul_en_cours = s; }
  void IndiqueDef_en_cours(Deformation* d) { def_en_cours = d; }
  const PtIntegMecaInterne* Ptintmeca_en_cours() const { return ptintmeca_en_cours; }
  // " mail: m ele: e npti: p" of the point being computed; nothing when there is none.
  void Signature_pti_encours(std::ostream& sort) const;
  // Gives the element's strain the law's strain measure.
  void Def_type_deformation(Deformation& def) const;

  // ------------------------------------------------------------ accessors
  bool ThermoDependante() const { return thermo_dependant; }
  const Temps_CPU_KVpp& Temp_CPU_loi() const { return temps_cpu_loi; }
  // What the counters of all points gained in the drivers, law and metric: a pass reads them
  // before and after instead of summing its elements' points.
  static const Temps_CPU_KVpp& Temps_lois_tous_points() { return temps_lois_points; }
  static const Temps_CPU_KVpp& Temps_metrique_tous_points() { return temps_metrique_points; }
  Enum_type_deformation Type_de_deformation() const { return type_de_deformation; }
  const std::list<EnumTypeQuelconque>& ListdeTouslesQuelc_dispo_localement() const
  {
    return listdeTouslesQuelc_dispo_localement;
  }
  const std::list<EnumTypeQuelconque>& ListQuelc_mis_en_acces_localement() const
  {
    return listQuelc_mis_en_acces_localement;
  }
  // Whether the law can provide that quantity at its points.
  bool Existe_stockage_grandeurs_quelconques(EnumTypeQuelconque enu) const;
  // The display level in force: the display function's value when one is set (computed
  // at each call), else the law's own level when non-zero, else the global print level.
  int Permet_affichage();
  // The display function (null when none): owned when named "_", else the registry's.
  const Fonction_nD* Fonction_nD_affichage() const { return fonction_nD_affichage; }

  // ------------------------------------------------------------ reading, printing, restart
  // The common tail of a law's block: optional "type_de_deformation <name>" and
  // "permet_affichage_ ...", in either order, each at most once, on one record or two; the
  // record after them is left current. A measure the kinematics does not compute stops.
  // affichage_deja_lu: the law's block gave permet_affichage_ already, which the tail refuses.
  void Lecture_type_deformation_et_niveau_commentaire(UtilLecture& entreePrinc, LesFonctions_nD& lesFonctionsnD,
                                                       bool lire_nouvelle_ligne, bool affichage_deja_lu = false);
  // The rest of the current record after "permet_affichage_": a level, or
  // "affichage_fonction_nD:" and a function name or kind.
  void Lecture_permet_affichage(UtilLecture* entreePrinc, LesFonctions_nD& lesFonctionsnD);
  // Prints the common data on standard output.
  void Affiche_don_classe_abstraite() const;
  // Prints the display level on standard output.
  void Affiche_niveau_affichage() const;
  // Restart form of the display level, and its reading.
  void Affiche_niveau_affichage(std::ostream& sort, int cas) const;
  void Lecture_permet_affichage(std::istream& ent, int cas, LesFonctions_nD& lesFonctionsnD);
  // Restart of the common data, after the law's own data.
  void Ecriture_don_base_info(std::ostream& sort, int cas);
  void Lecture_don_base_info(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD);
  // Interactive template of the common data.
  void Info_commande_don_LoisDeComp(UtilLecture& entreePrinc) const;

  // ---- quantities at a law's point
  // Values at the point being computed (set by the drivers, or by a composite law) of the
  // scalar identifiers li, one per identifier in list order: nodal stresses, strains,
  // strain rates and temperature interpolated at `temps`, positions and displacements,
  // equivalent stresses and strains of the point, surface normals from the first non-null
  // metric record (impli, expli_tdt, umat). An identifier not handled is 0 with a message
  // (silently for a derived one listed in exclure). No point or no Deformation stops.
  Tableau<double> Valeur_multi_interpoler_ou_calculer(bool absolue, Enum_dure temps,
                                                      const List_io<Ddl_enum_etendu>& li,
                                                      const Met_abstraite::Impli* ex_impli,
                                                      const Met_abstraite::Expli_t_tdt* ex_expli_tdt,
                                                      const Met_abstraite::Umat_cont* ex_umat,
                                                      const List_io<Ddl_enum_etendu>* exclure);
  // Writes into the value objects of li the tensor and generic quantities of the point
  // (stresses and strains in the absolute or the local frame, principal values and
  // directions, invariants, positions, normals, frames, equivalent values, numbers of the
  // point). An identifier not handled is reset to its default with a warning, unless it is
  // in exclure. The Deformation is back on its strain measure on return.
  void Valeurs_Tensorielles_interpoler_ou_calculer(bool absolue, Enum_dure temps, List_io<TypeQuelconque>& li,
                                                   const Met_abstraite::Impli* ex_impli,
                                                   const Met_abstraite::Expli_t_tdt* ex_expli_tdt,
                                                   const Met_abstraite::Umat_cont* ex_umat,
                                                   const List_io<EnumTypeQuelconque>* exclure);
  // The small set (Mises and Tresca at t and t+dt, local frames, numbers of the point):
  // element i of li (at least as long as tab) receives the value of tab(i).
  void Valeurs_quelconque_interpoler_ou_calculer(bool absolue, Enum_dure temps,
                                                 const Tableau<EnumTypeQuelconque>& tab,
                                                 List_io<TypeQuelconque>& li, const Met_abstraite::Impli* ex_impli,
                                                 const Met_abstraite::Expli_t_tdt* ex_expli_tdt,
                                                 const Met_abstraite::Umat_cont* ex_umat,
                                                 const List_io<EnumTypeQuelconque>* exclure);
  // Listings, for the command-file builder, of what the three operations above deliver.
  static void Affichage_grandeurs_Valeur_multi_interpoler_ou_calculer();
  static void Affichage_grandeurs_Valeurs_Tensorielles_interpoler_ou_calculer();
  static void Affichage_grandeurs_Valeurs_quelconque_interpoler_ou_calculer();
  // Evaluates fct at the point being computed: its scalar arguments from the point (a
  // value of val_ddl_donnees wins), its generic ones from the point and the records'
  // maps of saveResuls, its typed ones from quelc_donnees then those maps. nb_retour > 0
  // is the expected size of the result. The result is fct's own table, valid until its
  // next evaluation. A failure of the function throws a new ErrCalculFct_nD.
  Tableau<double>* Loi_comp_Valeur_FnD_Evoluee(Fonction_nD* fct, int nb_retour, const Met_abstraite::Impli* ex_impli,
                                               const Met_abstraite::Expli_t_tdt* ex_expli_tdt,
                                               const Met_abstraite::Umat_cont* ex_umat,
                                               const List_io<Ddl_etendu>* val_ddl_donnees,
                                               const List_io<const TypeQuelconque*>* quelc_donnees,
                                               std::list<SaveResul*>* saveResuls);

 protected:
  // The record s as the record class R of a law: of exactly that class it is converted
  // without a search of the hierarchy, of a derived class by dynamic_cast; nullptr when it
  // is neither.
  template <class R>
  static const R* Record_de(const SaveResul* s)
  {
    if (s != nullptr && typeid(*s) == typeid(R)) return static_cast<const R*>(s);
    return dynamic_cast<const R*>(s);
  }

  // ---- laws that may keep only the deviatoric or the spherical part of their stress:
  // 0 complete, 1 deviatoric only, 2 spherical only
  // The case of the current data record ("seule_deviatorique", "seule_spherique"; both
  // together give the complete law); either word given twice stops the reading with its place.
  short Cas_calcul_du_bloc(UtilLecture& entree) const;
  // Prints the restriction (nothing for the complete law).
  static void Affiche_cas_calcul(short cas);
  // True for 0, 1 or 2; otherwise prints why, naming the law's class.
  static bool Cas_calcul_valide(short cas, const char* classe);
  // ---- lists of the particular quantities a law exposes
  // One more slot of quantity e in liTQ: a scalar (ddl: the dof it is attached to) or a
  // covariant tensor shaped as proto; the entry is appended with one slot when absent.
  static void Ajoute_grandeur_scalaire(List_io<TypeQuelconque>& liTQ, EnumTypeQuelconque e, Enum_ddl ddl);
  static void Ajoute_grandeur_tenseurBB(List_io<TypeQuelconque>& liTQ, EnumTypeQuelconque e, const TenseurBB& proto);

  // Valeur_multi_interpoler_ou_calculer into tab_ret (resized to li's size only when it
  // differs): interpolated values and the point's equivalent values allocate nothing.
  void Valeur_multi_interpoler_ou_calculer(bool absolue, Enum_dure temps, const List_io<Ddl_enum_etendu>& li,
                                           const Met_abstraite::Impli* ex_impli,
                                           const Met_abstraite::Expli_t_tdt* ex_expli_tdt,
                                           const Met_abstraite::Umat_cont* ex_umat,
                                           const List_io<Ddl_enum_etendu>* exclure, Tableau<double>& tab_ret);
  // Evaluates the display function at the point being computed, stores and returns its
  // value.
  int Cal_permet_affichage();
  // Deletes the display function when it is inline, and forgets it.
  void Libere_fonction_affichage();
  // Points tab_quelc_affichage at the elements of list_quelc_affichage.
  void Relie_quelc_affichage();
  // Interpolates the point's temperatures at 0 and t, and at t+dt when a_tdt; the one
  // in force is the last.
  void Temperatures_du_point(Deformation& def, bool a_tdt);
  // Makes sure the six thermal work tensors exist with dimension dim (re-created when of
  // another dimension).
  void Tenseurs_thermiques(int dim);
  // The thermal work tensors at the point's dimension, with the total strain, increment
  // and rate of the point copied into the three totals.
  void Totaux_thermiques(PtIntegMecaInterne& pt);
  // The common body of Cal_implicit and (flambage) Cal_flamb_lin.
  const Met_abstraite::Impli& Cal_implicit_ou_flambage(bool flambage, SaveResul* saveDon, Deformation& def,
                                                       DdlElement& tab_ddl, PtIntegMecaInterne& ptIntegMeca,
                                                       Tableau<TenseurBB*>& d_epsBB, double& jacobien,
                                                       Vecteur& d_jacobien_tdt, Tableau<TenseurHH*>& d_sigHH,
                                                       CompThermoPhysiqueAbstraite::SaveResul* saveTP,
                                                       CompThermoPhysiqueAbstraite* loiTP, bool dilatation,
                                                       EnergieMeca& energ, const EnergieMeca& energ_t,
                                                       bool premier_calcul, VariationsMetrique* six = nullptr);
  // Sets the point being computed for the life of a driver call, cleared on every exit.
  class PointEnCours;
  // For a composite law: hands its internal law this law's temperatures at 0, t and t+dt,
  // makes the one of temps the one in force there, and passes the dilatation flag with
  // copies of the thermal strains. False (nothing in force) for a time other than
  // TEMPS_0, TEMPS_t or TEMPS_tdt.
  bool Transmet_temperatures(Loi_comp_abstraite& interne, Enum_dure temps) const;

  SaveResul* saveResul_en_cours = nullptr;  // record of the point being computed (not owned)
  bool comp_tangent_simplifie = false;      // simplified tangent switch
  Enum_type_deformation type_de_deformation = DEFORMATION_STANDART;  // strain measure
  Enum_type_deformation mesure_lue = DEFORMATION_STANDART;  // the measure the law's own tail named
  std::string lieu_mesure_lue;  // "fichier f ligne n" of that tail, empty when it named none
  std::list<EnumTypeQuelconque> listQuelc_mis_en_acces_localement;    // quantities asked to be stored
  std::list<EnumTypeQuelconque> listdeTouslesQuelc_dispo_localement;  // quantities the law can provide
  const PtIntegMecaInterne* ptintmeca_en_cours = nullptr;  // point being computed (not owned)
  int permet_affichage = 0;                    // own display level; 0: the global level applies
  bool permet_affichage_lu = false;            // a level was read from the command file
  Fonction_nD* fonction_nD_affichage = nullptr;  // display function: owned when named "_"
  List_io<TypeQuelconque> list_quelc_affichage;  // typed arguments of the display function
  Tableau<TypeQuelconque*> tab_quelc_affichage;  // pointers into list_quelc_affichage, in order
  bool thermo_dependant = false;               // a parameter depends on the temperature
  double temperature_0 = -1., temperature_t = -1., temperature_tdt = -1.;  // of the current point
  double* temperature = nullptr;               // the one in force (one of the three), or null
  bool dilatation = false;                     // thermal dilatation wanted by the element
  Deformation* def_en_cours = nullptr;         // element's strain in use (not owned)
  Temps_CPU_KVpp temps_cpu_loi;                // CPU time spent in the law
  static Temps_CPU_KVpp temps_lois_points;     // the drivers' time at all points
  static Temps_CPU_KVpp temps_metrique_points; // its metric part
  // Work tensors of the thermal strain split, owned, null until first needed.
  TenseurBB* epsBB_totale = nullptr;
  TenseurBB* epsBB_therm = nullptr;
  TenseurBB* delta_epsBB_totale = nullptr;
  TenseurBB* delta_epsBB_therm = nullptr;
  TenseurBB* DepsBB_totale = nullptr;
  TenseurBB* DepsBB_therm = nullptr;
  TenseurBB* DepsBB_umat = nullptr;
  // The thermal strain along the unit normal of a plane-strain point (alpha (T - T0)),
  // its increment over the step and its rate, set with the thermal split (0 without
  // dilatation): the mechanical strain across the plane is minus these.
  double eps33_therm = 0., delta_eps33_therm = 0., D33_therm = 0.;
  // Sets them as the split of the in-plane axes is made (same increment and rate rules).
  void Dilatation_hors_plan(double alpha, double T, double T_debut, bool avec_T_t);
  // ---- quantities at a law's point: work storage of Loi_comp_Valeur_FnD_Evoluee, so
  // that a function of the temperature or of stored quantities allocates nothing once warm
  Tableau<double> val_ddl_FnD;             // values of the scalar arguments
  List_io<Ddl_enum_etendu> li_donnes_FnD;  // identifiers of the values given by the caller
  Tableau<const TypeQuelconque*> tqi_FnD;  // the typed arguments (not owned)
};

#endif
