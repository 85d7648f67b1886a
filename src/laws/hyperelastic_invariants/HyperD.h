#ifndef HYPERD_H
#define HYPERD_H

// Base of the isotropic hyperelastic laws whose potential is written on invariants of the
// strain: Ieps (trace of the mixed strain), V (volume ratio), bIIb (half the trace of the
// squared deviator) and bIIIb. It holds the settings the family shares (phase, small
// denominators regularised, invariants stored for output), the records that carry the
// invariants, the potential derivatives and the stress coefficients between the layers,
// the per-point record SaveResulHyperD with its outputs (Q_EPS, COS3PHI_EPS, V_vol,
// POTENTIEL), and the stress and tangents built from the potential derivatives:
//   sigma^ij = a_0 g^ij + a_1 eps^ij + a_2 (eps.eps)^ij
// with a_0, a_1, a_2 from the derivatives of E = J0 V w(invariants) (AAA_i family).
// The three-dimensional layer (Hyper3D) computes the invariants and dispatches the
// potential to the concrete law.
//
// Numeric guard of the family: a volume ratio V <= 0 or a value that is not finite at a
// point (invariants, potential derivatives, a parameter a potential divides by) prints a
// message naming the law, the element and the point and throws
// ErrNonConvergence_loiDeComportement, so that the step control cuts the step.
//
// One law object serves every point of its material: the work records of the stress
// operations are members sized on first use, so the operations are not reentrant and
// allocate nothing once warm.

#include <iosfwd>
#include <list>
#include <string>

#include "containers/Tableau.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "laws/hyperelastic_invariants/SaveResulHyperD.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

class TenseurBH;
class UtilLecture;

class HyperD : public Loi_comp_abstraite
{
 public:
  using SaveResulHyperD = ::SaveResulHyperD;
  using Invariantpost3D = ::SaveResulHyperD::Invariantpost3D;

  // ------------------------------------------------------------ records
  // The four invariants of the point.
  struct Invariant
  {
    Invariant() = default;
    Invariant(double Ieps_, double V_, double bIIb_, double bIIIb_) : Ieps(Ieps_), V(V_), bIIb(bIIb_), bIIIb(bIIIb_) {}
    double Ieps = 0.;   // trace of the mixed strain
    double V = 0.;      // volume ratio J / J0
    double bIIb = 0.;   // half the trace of the squared strain deviator
    double bIIIb = 0.;  // determinant of the strain deviator
    // bIIIb taken from the strain itself, an invariant of its own (the logarithmic measure);
    // else from V through det(I - 2 eps) = 1 / V^2, a function of V, Ieps, bIIb (Almansi)
    bool bIIIb_propre = false;
  };
  // The invariants and their variations with respect to each degree of freedom.
  struct InvariantVarDdl : Invariant
  {
    explicit InvariantVarDdl(int nbddl = 0) : dIeps(nbddl), dV(nbddl), dbIIb(nbddl), dbIIIb(nbddl) {}
    // Resizes the four tables (allocates only when the size changes).
    void Change_taille(int nbddl);
    Tableau<double> dIeps, dV, dbIIb, dbIIIb;
  };
  // The invariants and their derivatives with respect to the strain eps_kl.
  struct InvariantVarEps : Invariant
  {
    Tenseur3HH dIeps_deps_HH, dV_deps_HH, dbIIb_deps_HH, dbIIIb_deps_HH;
  };
  // Coefficients of the metric, the strain and the squared strain in the stress.
  struct A_i
  {
    double a_0 = 0., a_1 = 0., a_2 = 0.;
  };
  // The coefficients and their variations with respect to each degree of freedom.
  struct A_iAvecVarDdl : A_i
  {
    explicit A_iAvecVarDdl(int nbddl = 0) : da_0_ddl(nbddl), da_1_ddl(nbddl), da_2_ddl(nbddl) {}
    void Change_taille(int nbddl);
    Tableau<double> da_0_ddl, da_1_ddl, da_2_ddl;
  };
  // The coefficients and their derivatives with respect to the strain.
  struct A_iAvecVarEps : A_i
  {
    Tenseur3HH da_0_deps_HH, da_1_deps_HH, da_2_deps_HH;
  };
  // E = J0 V w and its derivatives with respect to V, bIIb, Ieps; Ks: the law's bulk
  // modulus, passed on as module_compressibilite.
  struct PotenSansPhaseSansVar
  {
    double E = 0., EV = 0., EbIIb = 0., Ks = 0.;
  };
  // EbIIIb: the derivative along bIIIb when it is an invariant of its own (0 otherwise,
  // its dependence folded into those along V, bIIb, Ieps).
  struct PotenAvecPhaseSansVar
  {
    double E = 0., EV = 0., EbIIb = 0., EIeps = 0., Ks = 0., EbIIIb = 0.;
  };
  struct PotenSansPhaseAvecVar : PotenSansPhaseSansVar
  {
    double EVV = 0., EbIIbV = 0., EbIIb2 = 0.;
  };
  // The inherited Ks stays 0 and is not read: the last Ks carries the modulus.
  struct PotenAvecPhaseAvecVar : PotenAvecPhaseSansVar
  {
    double EVV = 0., EbIIb2 = 0., EIeps2 = 0., EbIIbV = 0., EIepsV = 0., EbIIbIeps = 0., Ks = 0.;
    double EbIIIbV = 0., EbIIIbbIIb = 0., EbIIIbIeps = 0., EbIIIb2 = 0.;
  };

  // ------------------------------------------------------------ construction
  // No identity, dimension 0... as Loi_comp_abstraite(); no phase.
  HyperD();
  // A law of that identity (or keyword), category and dimension.
  HyperD(Enum_comp id, Enum_categorie_loi_comp categorie, int dimension, bool avec_phase);
  HyperD(const std::string& nom, Enum_categorie_loi_comp categorie, int dimension, bool avec_phase);
  // Copies the settings; work storage and metric pointers start afresh.
  HyperD(const HyperD& a);
  HyperD& operator=(const HyperD&) = delete;
  ~HyperD() override;
  // the stress variations go through those of the strain, the metric and the Jacobian
  bool Tangente_par_metrique() const override { return true; }

  // ------------------------------------------------------------ per-point record, outputs
  // A SaveResulHyperD holding its records, given the containers of the requested outputs.
  SaveResul* New_et_Initialise() override;
  // Nothing to print.
  void AfficheDataSpecif(std::ostream&, SaveResul*) const override {}
  // Keeps, of the requested identifiers, the four outputs (each once, sorted).
  void Activation_stockage_grandeurs_quelconques(std::list<EnumTypeQuelconque>& liTQ) override;
  // Gives the record s a scalar container for each output kept; a record without its
  // stored values receives them; any request switches sortie_post to 1 (with the
  // warning when it was 0). Another identifier stops the run.
  void Insertion_conteneur_dans_save_result(SaveResul* s) override;
  // The four outputs, one more slot each (SIG11), whatever sortie_post.
  void ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const override;
  // Slot decal+1 of each output receives the value of the point (0 when not stored). An
  // output asked while sortie_post is 0 switches it to 1, with the warning, and gives the
  // point its stored values, so that the following computations fill them.
  void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* saveResul,
                             std::list<int>& decal) const override;
  // The family's part of the command-file template: how to ask for sortie_post_.
  void Info_commande_LoisDeComp_hyper3D(UtilLecture& entreePrinc) const;
  // Nothing to prepare.
  void CalculGrandeurTravail(const PtIntegMecaInterne&, const Deformation&, Enum_dure, const ThermoDonnee&,
                             const Met_abstraite::Impli*, const Met_abstraite::Expli_t_tdt*,
                             const Met_abstraite::Umat_cont*, const List_io<Ddl_etendu>*,
                             const List_io<const TypeQuelconque*>*) override
  {
  }

  // ------------------------------------------------------------ stress and tangents
  // Stress at t+dt (explicit); energy E / (J0 V), bulk modulus Ks; the shear modulus is
  // not written.
  void Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, TenseurBB& gijBB_t,
                      TenseurHH& gijHH_t, BaseB& giB, BaseH& giH, TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB,
                      TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB, double& jacobien_0,
                      double& jacobien, TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t,
                      double& module_compressibilite, double& module_cisaillement,
                      const Met_abstraite::Expli_t_tdt& ex) override;
  // Stress at t+dt and its variation per degree of freedom.
  void Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB& giB_t,
                           TenseurBB& gijBB_t, TenseurHH& gijHH_t, BaseB& giB_tdt, Tableau<BaseB>& d_giB_tdt,
                           BaseH& giH_tdt, Tableau<BaseH>& d_giH_tdt, TenseurBB& epsBB_tdt,
                           Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt,
                           TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt,
                           double& jacobien_0, double& jacobien, Vecteur& d_jacobien_tdt, TenseurHH& sigHH_tdt,
                           Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ, const EnergieMeca& energ_t,
                           double& module_compressibilite, double& module_cisaillement,
                           const Met_abstraite::Impli& ex) override;
  // Stress and d sigma^ij / d eps_kl. In the natural basis of ex, the metric following the
  // strain (d g_kl = 2 d eps_kl). en_base_orthonormee: epsBB holds the components of the
  // strain in an orthonormal frame, the metric is the identity and stays so (the metric
  // of ex is not read); V is J / J0 and varies as det(I - 2 eps)^(-1/2), so that
  // dV / d eps = V (I - 2 eps)^-1; the stress and the tangent come out in that frame.
  void Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH& sigHH_t, TenseurBB& DepsBB, TenseurBB& epsBB_tdt,
                          TenseurBB& delta_epsBB, double& jacobien_0, double& jacobien, TenseurHH& sigHH_tdt,
                          TenseurHHHH& d_sigma_deps, EnergieMeca& energ, const EnergieMeca& energ_t,
                          double& module_compressibilite, double& module_cisaillement,
                          const Met_abstraite::Umat_cont& ex) override;
  bool Calcul_dsigma_deps_fourni() const override { return true; }

  // Stress coefficients from the potential derivatives (EIeps = 0 without phase):
  // a_0 = (EV V - EbIIb Ieps/3 + EIeps)/J, a_1 = (EbIIb (1 + 2 Ieps/3) - 2 EIeps)/J,
  // a_2 = -2 EbIIb/J; with phase and bIIIb of its own, plus 2 EbIIIb/J (1/2 - e) D,
  // D = ebar^2 - 2 bIIb/3 I, brought back to I, e, e^2.
  void AAA_i(const PotenSansPhaseSansVar& pot, const Invariant& inv, const double& jacobien, A_i& a) const;
  void AAA_iPhase(const PotenAvecPhaseSansVar& pot, const Invariant& inv, const double& jacobien, A_i& a) const;
  // The same and their variations per degree of freedom (over the size of a's tables);
  // d_jacobien is not used (the factor 1/J varies through dV).
  void AAA_i_var(const PotenSansPhaseAvecVar& pot, const double& jacobien_0, const InvariantVarDdl& inv,
                 const double& jacobien, const Vecteur& d_jacobien, A_iAvecVarDdl& a) const;
  void AAA_iPhase_var(const PotenAvecPhaseAvecVar& pot, const double& jacobien_0, const InvariantVarDdl& inv,
                      const double& jacobien, const Vecteur& d_jacobien, A_iAvecVarDdl& a) const;
  // The same with respect to the strain.
  void AAA_i_varEps(const PotenSansPhaseAvecVar& pot, const double& jacobien_0, const InvariantVarEps& inv,
                    const double& jacobien, A_iAvecVarEps& a) const;
  void AAA_iPhase_varEps(const PotenAvecPhaseAvecVar& pot, const double& jacobien_0, const InvariantVarEps& inv,
                         const double& jacobien, A_iAvecVarEps& a) const;

  // ------------------------------------------------------------ what the 3D layer gives
  // The invariants and the mixed strain epsBH; returns the identity of the dimension
  // (a process-wide constant).
  virtual const TenseurBH& Invariants(const TenseurBB& epsBB, const TenseurBB& gijBB, const TenseurHH& gijHH,
                                      const double& jacobien_0, const double& jacobien, Invariant& inv,
                                      TenseurBH& epsBH) = 0;
  // The same and their variations per degree of freedom (d_epsBH: one tensor per degree
  // of freedom, given by the caller), with the strain's variations d_epsBB of the measure.
  virtual const TenseurBH& Invariants_et_var(const TenseurBB& epsBB, const TenseurBB& gijBB,
                                             const Tableau<TenseurBB*>& d_gijBB,
                                             const Tableau<TenseurBB*>& d_epsBB, const TenseurHH& gijHH,
                                             const Tableau<TenseurHH*>& d_gijHH, const double& jacobien_0,
                                             const double& jacobien, const Vecteur& d_jacobien,
                                             InvariantVarDdl& inv, TenseurBH& epsBH,
                                             Tableau<TenseurBH*>& d_epsBH) = 0;
  // The same and their derivatives with respect to the strain.
  virtual const TenseurBH& Invariants_et_varEps(const TenseurBB& epsBB, const TenseurBB& gijBB,
                                                const TenseurHH& gijHH, const double& jacobien_0,
                                                const double& jacobien, InvariantVarEps& inv,
                                                TenseurBH& epsBH) = 0;
  // E = J0 V w and its derivatives with respect to the invariants; the point's stored
  // values are written when sortie_post is set.
  virtual PotenSansPhaseSansVar Potentiel(const Invariant& inv, const double& jacobien_0) = 0;
  virtual PotenAvecPhaseSansVar PotentielPhase(const Invariant& inv, const double& jacobien_0) = 0;
  virtual PotenSansPhaseAvecVar Potentiel_et_var(const Invariant& inv, const double& jacobien_0) = 0;
  virtual PotenAvecPhaseAvecVar PotentielPhase_et_var(const Invariant& inv, const double& jacobien_0) = 0;

  // ------------------------------------------------------------ accessors
  bool Avec_phase() const { return avec_phase; }
  bool Avec_regularisation() const { return avec_regularisation; }
  double Fact_regularisation() const { return fact_regularisation; }
  int Sortie_post() const { return sortie_post; }
  const Tenseur3HHHH& I_xbarre_I() const { return I_xbarre_I_HHHH; }

 protected:
  // ---- numeric guard of the family
  // Prints "\n *** erreur loi <keyword>: <quoi>" and the point being computed, then throws
  // ErrNonConvergence_loiDeComportement.
  [[noreturn]] void Echec_numerique(const std::string& quoi) const;
  // x finite, else Echec_numerique naming it.
  void Verifie_fini(double x, const char* nom) const;
  // x finite and > 0 (a parameter a potential divides by, at the point), else Echec_numerique.
  void Verifie_positif(double x, const char* nom) const;
  // V > 0 and the four invariants finite.
  void Verifie_invariants(const Invariant& inv) const;
  // Every field of the record finite.
  void Verifie_potentiel(const PotenSansPhaseSansVar& p) const;
  void Verifie_potentiel(const PotenAvecPhaseSansVar& p) const;
  void Verifie_potentiel(const PotenSansPhaseAvecVar& p) const;
  void Verifie_potentiel(const PotenAvecPhaseAvecVar& p) const;
  // The stored values of the point being computed when they are to be written (sortie_post
  // set and the record holds them), else null.
  Invariantpost3D* Post_en_cours() const;
  // sortie_post switched to 1 for the output e, with the warning when it was 0.
  void Active_sortie_post(EnumTypeQuelconque e) const;

  bool avec_phase = false;           // the potential depends on cos3phi
  bool avec_regularisation = false;  // 1/Qeps and V regularised by fact_regularisation
  double fact_regularisation;        // regularisation factor (1e-12); also the V shift of bIIIb
  // 1: the points store V, Qeps, cos3phi and the potential; mutable: an output request
  // switches it on
  mutable int sortie_post = 0;
  Tenseur3HHHH I_xbarre_I_HHHH;      // gijHH (x)bar gijHH of the last curvilinear tangent
  // Metric of the computation under way (one of the three set, the others null; not owned),
  // for the functions nD of the concrete laws.
  const Met_abstraite::Impli* impli_en_cours = nullptr;
  const Met_abstraite::Expli_t_tdt* expli_en_cours = nullptr;
  const Met_abstraite::Umat_cont* umat_cont_en_cours = nullptr;

 private:
  // Adds the four outputs to the quantities the law can provide.
  void Ajoute_sorties_dispo();
  // The derivatives of the invariants with respect to the strain given in an orthonormal
  // frame, the metric held at the identity: dIeps = I, dV = V (I - 2 eps)^-1,
  // dbIIb = dev eps, dbIIIb through its expression in V, Ieps and bIIb.
  void Variations_orthonormees(InvariantVarEps& inv, const TenseurBH& epsBH) const;
  // The trace of the curvilinear strain tangent (display level above 8): the coefficients,
  // their derivatives and the terms of the tangent, from gijHH, epsHH and epsepsHH.
  void Trace_tangente(const A_iAvecVarEps& a, const double (&g)[3][3], const double (&eH)[3][3],
                      const double (&eeH)[3][3]);
  // Work storage of the stress operations (sized on first use; d_epsBH_travail owned).
  Tenseur3BH epsBH_travail;
  Tenseur3HHHH d1_HHHH, d2_HHHH, T_HHHH;  // terms of the tangent, for its trace
  InvariantVarDdl inv_ddl_travail;
  A_iAvecVarDdl a_ddl_travail;
  InvariantVarEps inv_eps_travail;
  A_iAvecVarEps a_eps_travail;
  Tableau<TenseurBH*> d_epsBH_travail;
};

#endif
