#ifndef HYPER_W_GENE_3D_H
#define HYPER_W_GENE_3D_H

// Base of the 3D isotropic hyperelastic laws whose potential W is a function of the reduced
// invariants of B (left Cauchy-Green, mixed B^i_j = g0^ik g_kj):
//   J_r(1) = III_B^(-1/3) I_B,  J_r(2) = III_B^(-2/3) II_B,  J_r(3) = III_B = V^2.
// It computes the invariants and their first and second derivatives with respect to the
// strain, and it holds, written once for the family:
//   - the three stress operations: the law's current coefficients, the kinematics, the
//     potential's derivatives, the stress sigma = (1/V) sum_a W_a dJ_a and the tangent
//     D = (1/V) [sum_ab W_ab dJ_a (x) dJ_b + sum_a W_a d2J_a] - sigma (x) dlnV,
//     the energies, the moduli, the stored values of sortie_post, the numeric guard;
//   - the four volumetric potentials of type_potvol (Potentiel_volumique) and the
//     stiffening term in J_r(1) (Potentiel_courbure), for the laws that offer them;
//   - the per-point record SaveResulHyper_W_gene_3D and its outputs POTENTIEL and
//     PARA_LOI_TYPE_MOONEY.
//
// How a law uses it (MooneyRivlin3D, Hart_Smith3D, Poly_hyper3D, Maheo_hyper,
// Hyper_externe_W):
//   - its constructors call Hyper_W_gene_3D(its Enum_comp, CAT_MECANIQUE, 3, false) and set
//     nb_para_loi;
//   - it gives Nom_classe() (the class name its messages carry), Parametres_actuels (its
//     coefficients at the point: curves of the temperature, functions nD, with the metric
//     record of the call in impli_en_cours / expli_en_cours / umat_cont_en_cours),
//     Para_loi_actuels (the nb_para_loi values stored for output) and Potentiel_et_var
//     (W and its derivatives in J_r, V; it reads J_r, V and, if it needs them, I_B, II_B,
//     III_B). A law with a volumetric part and the stiffening term adds
//     Potentiel_volumique(type, K, V) and Potentiel_courbure(a, r, J_r(1), V) into its
//     DeriveesW with Ajoute_volumique / Ajoute_courbure. W is the value stored for output,
//     W_energie / V the elastic energy reported (each law says what it holds);
//   - it keeps its reading, printing, restart, New_et_Initialise (returning
//     Nouveau_SaveResul()), Nouvelle_loi_identique and its small overrides; the framework's
//     HsurH0 (tresgrand) and CalculGrandeurTravail (nothing) suit a 3D law.
//
// Conventions of the derivatives. Convected form (the three operations, and
// Calcul_dsigma_deps(false)): eps_ij = (g_ij - g0_ij)/2 in the current natural base, the
// metric at t+dt follows the strain (d g_ij = 2 d eps_ij), g0 fixed. Orthonormal form
// (Calcul_dsigma_deps(true)): the strain is given by its components in an orthonormal
// frame, the current metric is the identity and stays so, g0_ij = delta_ij - 2 eps_ij
// varies (V given by the Jacobians, dV/deps = V (I - 2 eps)^-1); the stress and the tangent
// come out in that frame.
//
// Numeric guard: V <= 0 or a value that is not finite (invariant, potential derivative)
// prints a message naming the law, the element and the point and throws
// ErrNonConvergence_loiDeComportement, so that the step control cuts the step.
//
// One law object serves every point of its material: the invariants, their derivatives
// and the potential values are members overwritten by each call; the operations are not
// reentrant and allocate nothing (no tensor temporaries either).

#include <iosfwd>
#include <list>
#include <string>

#include "geometry/Vecteur.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "laws/hyper_potentials/SaveResulHyper_W_gene_3D.h"

class UtilLecture;

class Hyper_W_gene_3D : public Loi_comp_abstraite
{
 public:
  using SaveResulHyper_W_gene_3D = ::SaveResulHyper_W_gene_3D;
  using Invariantpost3D = ::SaveResulHyper_W_gene_3D::Invariantpost3D;

  // ------------------------------------------------------------ records
  // W and its derivatives with respect to J_r(1), J_r(2), J_r(3), as a law gives them.
  struct DeriveesW
  {
    double W = 0.;          // potential stored for output (sortie_post)
    double W_energie = 0.;  // the part reported as elastic energy, W_energie / V
    double W1 = 0., W2 = 0., W3 = 0.;  // dW / dJ_r(n)
    // second derivatives, read by the tangent only
    double W11 = 0., W12 = 0., W13 = 0., W22 = 0., W23 = 0., W33 = 0.;
    double K_s = 0.;        // secant bulk modulus, given as module_compressibilite
  };
  // A volumetric potential W_v(V) and its derivatives with respect to J_r(3) = V^2;
  // K_s = (dW_v/dV) / ln V.
  struct PotVolumique
  {
    double W_v = 0., W_v_J3 = 0., W_v_J3J3 = 0., K_s = 0.;
  };
  // The stiffening term W_c(J_r(1), V) and its derivatives; dK_s: its share of K_s.
  struct PotCourbure
  {
    double W_c = 0., W_c_J1 = 0., W_c_J3 = 0., W_c_J1_2 = 0., W_c_J3_2 = 0., W_c_J1_J3 = 0., dK_s = 0.;
  };

  // ------------------------------------------------------------ construction
  // No identity, dimension 0, as Loi_comp_abstraite().
  Hyper_W_gene_3D();
  // A law of that identity, category and dimension (the last argument is not used).
  Hyper_W_gene_3D(Enum_comp id, Enum_categorie_loi_comp categorie, int dimension, bool);
  // Copies the base, sortie_post and nb_para_loi; the work values start afresh.
  Hyper_W_gene_3D(const Hyper_W_gene_3D& a);
  Hyper_W_gene_3D& operator=(const Hyper_W_gene_3D&) = delete;
  ~Hyper_W_gene_3D() override = default;
  // the stress variations go through those of the strain, the metric and the Jacobian
  bool Tangente_par_metrique() const override { return true; }

  // ------------------------------------------------------------ outputs
  // Keeps, of the requested identifiers, POTENTIEL and PARA_LOI_TYPE_MOONEY (each once,
  // sorted).
  void Activation_stockage_grandeurs_quelconques(std::list<EnumTypeQuelconque>& liTQ) override;
  // Gives the record s the storage and the map entry of each output kept; either output
  // asked while sortie_post is 0 switches it to 1 (with the warning) and gives the record
  // both the potential and parameter vectors of nb_para_loi entries. Another identifier
  // stops the run.
  void Insertion_conteneur_dans_save_result(SaveResul* s) override;
  // POTENTIEL (a scalar) and PARA_LOI_TYPE_MOONEY (a vector of nb_para_loi entries), one
  // more slot each.
  void ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const override;
  // Slot decal+1 of each output receives the point's value (0, or a zero vector, when not
  // stored); an output asked while sortie_post is 0 switches it on as above and gives the
  // record its storage, which the following computations fill.
  void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* saveResul,
                             std::list<int>& decal) const override;
  // The family's part of the command-file template: how to ask for sortie_post_.
  void Info_commande_LoisDeComp_hyper3D(UtilLecture& entreePrinc) const;
  // A 3D law: no thickness ratio (tresgrand).
  double HsurH0(SaveResul*) const override;
  // Nothing to prepare.
  void CalculGrandeurTravail(const PtIntegMecaInterne&, const Deformation&, Enum_dure, const ThermoDonnee&,
                             const Met_abstraite::Impli*, const Met_abstraite::Expli_t_tdt*,
                             const Met_abstraite::Umat_cont*, const List_io<Ddl_etendu>*,
                             const List_io<const TypeQuelconque*>*) override
  {
  }

  // ------------------------------------------------------------ stress and tangents
  // Stress at t+dt (explicit): sigma, energy W_energie / V, module_compressibilite K_s,
  // module_cisaillement 0.
  void Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, TenseurBB& gijBB_t,
                      TenseurHH& gijHH_t, BaseB& giB, BaseH& giH, TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB,
                      TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB, double& jacobien_0,
                      double& jacobien, TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t,
                      double& module_compressibilite, double& module_cisaillement,
                      const Met_abstraite::Expli_t_tdt& ex) override;
  // The same and the stress variation per degree of freedom, D && d_epsBB(i).
  void Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB& giB_t,
                           TenseurBB& gijBB_t, TenseurHH& gijHH_t, BaseB& giB_tdt, Tableau<BaseB>& d_giB_tdt,
                           BaseH& giH_tdt, Tableau<BaseH>& d_giH_tdt, TenseurBB& epsBB_tdt,
                           Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt,
                           TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt,
                           double& jacobien_0, double& jacobien, Vecteur& d_jacobien_tdt, TenseurHH& sigHH_tdt,
                           Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ, const EnergieMeca& energ_t,
                           double& module_compressibilite, double& module_cisaillement,
                           const Met_abstraite::Impli& ex) override;
  // Stress and D = d sigma^ij / d eps_kl, in the convected form (the metric of ex) or, when
  // en_base_orthonormee, in the orthonormal form (epsBB in orthonormal components, the
  // metric of ex not read).
  void Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH& sigHH_t, TenseurBB& DepsBB, TenseurBB& epsBB_tdt,
                          TenseurBB& delta_epsBB, double& jacobien_0, double& jacobien, TenseurHH& sigHH_tdt,
                          TenseurHHHH& d_sigma_deps, EnergieMeca& energ, const EnergieMeca& energ_t,
                          double& module_compressibilite, double& module_cisaillement,
                          const Met_abstraite::Umat_cont& ex) override;
  bool Calcul_dsigma_deps_fourni() const override { return true; }

  // ------------------------------------------------------------ kinematics
  // Invariants, V, J_r and d_J_r_epsBB_HH (convected form); the tensors of dimension 3.
  void Invariants_et_var1(const TenseurBB& gijBB_0, const TenseurHH& gijHH_0, const TenseurBB& gijBB_tdt,
                          const TenseurHH& gijHH_tdt, const double& jacobien_0, const double& jacobien);
  // The same and d2_J_r_epsBB_HHHH.
  void Invariants_et_var2(const TenseurBB& gijBB_0, const TenseurHH& gijHH_0, const TenseurBB& gijBB_tdt,
                          const TenseurHH& gijHH_tdt, const double& jacobien_0, const double& jacobien);
  // The orthonormal form for the strain epsBB (orthonormal components): the invariants
  // with g = I and g0 = I - 2 eps, d_J_r_epsBB_HH (the tensors of the stress), and for
  // the tangent the derivatives of J_r and of d_J_r_epsBB_HH with g held. A strain with
  // I - 2 eps not positive definite stops the point (numeric guard).
  void Invariants_et_var2_orthonormee(const TenseurBB& epsBB, const double& jacobien_0, const double& jacobien);

  // ------------------------------------------------------------ shared pieces
  // Volumetric potential of type 1 to 4 with coefficient K at V > 0 (see the .cc for the
  // table); near V = 1 the secant modulus of types 2 and 4 takes a series for ln V, and
  // type 2 at V = 1 exactly gives K_s = K (its limit with a constant pressure removed).
  static PotVolumique Potentiel_volumique(int type_potvol, double K, double V);
  // Stiffening term x^(2r+1) / ((2r+1) a^(2r) V) with x = J_r(1) - 3 (a slightly negative
  // x from round-off is taken as 0) and its derivatives; dK_s = d(2 V W_c_J3) / d ln V.
  static PotCourbure Potentiel_courbure(double a, double r, double J1, double V);
  // Adds the volumetric part (W, W_energie, W3, W33, K_s), resp. the stiffening term (W,
  // W1, W3, W11, W13, W33, K_s; avec_energie: also W_energie), into w.
  static void Ajoute_volumique(const PotVolumique& v, DeriveesW& w);
  static void Ajoute_courbure(const PotCourbure& c, bool avec_energie, DeriveesW& w);

  // ------------------------------------------------------------ accessors
  int Sortie_post() const { return sortie_post; }
  int Nb_para_loi() const { return nb_para_loi; }
  double I_b() const { return I_B; }
  double II_b() const { return II_B; }
  double III_b() const { return III_B; }
  double Volume_relatif() const { return V; }
  // J_r(n), n = 1, 2, 3, of the last computation.
  double Jr(int n) const { return J_r(n); }
  // Component (i, j) of dJ_r(n) / d eps and (i, j, k, l) of d2J_r(n) / d eps d eps of the
  // last computation, indices from 1 (in the orthonormal form: the derivatives with g
  // held of the tensors of the stress).
  double D_J_r(int n, int i, int j) const { return d_J_r[n - 1][i - 1][j - 1]; }
  double D2_J_r(int n, int i, int j, int k, int l) const { return d2_J_r[n - 1][i - 1][j - 1][k - 1][l - 1]; }
  // The last potential derivatives.
  const DeriveesW& Derivees() const { return derivees; }

 protected:
  // ---- what a law gives
  // Class name of the law, in its messages ("MooneyRivlin3D").
  virtual const char* Nom_classe() const = 0;
  // The coefficients at the point being computed (curves, functions nD).
  virtual void Parametres_actuels() = 0;
  // The nb_para_loi current parameters, stored for output when sortie_post is 1 (p has
  // nb_para_loi entries).
  virtual void Para_loi_actuels(Vecteur& p) const = 0;
  // W and its derivatives at the invariants of the last kinematics: ordre 1 the first
  // derivatives, 2 also the second ones.
  virtual void Potentiel_et_var(int ordre, DeriveesW& w) = 0;

  // ---- helpers for the laws
  // A record for a point: SaveResulHyper_W_gene_3D of nb_para_loi when sortie_post is 1
  // (else 0), prepared for the requested outputs.
  SaveResul* Nouveau_SaveResul();
  // Prints "\n *** erreur loi <keyword>: <quoi>" and the point being computed, then throws
  // ErrNonConvergence_loiDeComportement.
  [[noreturn]] void Echec_numerique(const std::string& quoi) const;
  // x finite, else Echec_numerique naming it.
  void Verifie_fini(double x, const char* nom) const;
  // sortie_post switched to 1 for the output e, with the warning when it was 0.
  void Active_sortie_post(EnumTypeQuelconque e) const;

  // 1: the points store the potential and the current parameters; mutable: an output
  // request switches it on
  mutable int sortie_post = 0;
  int nb_para_loi = 0;  // size of the parameter vector a law stores per point
  // Metric record of the call under way (one set, the others null; not owned), for the
  // functions nD of the laws.
  const Met_abstraite::Impli* impli_en_cours = nullptr;
  const Met_abstraite::Expli_t_tdt* expli_en_cours = nullptr;
  const Met_abstraite::Umat_cont* umat_cont_en_cours = nullptr;

  // ---- work values of the last kinematics
  double I_B = 0.;       // tr B
  double trace_B2 = 0.;  // tr (B.B)
  double II_B = 0.;      // (I_B^2 - tr(B.B)) / 2
  double III_B = 0.;     // V^2, bounded below by petit
  Vecteur J_r;           // J_r(1), J_r(2), J_r(3)
  double V = 0.;         // J / J0, not bounded
  DeriveesW derivees;    // the potential derivatives of the last call

 private:
  // The kinematics from plain matrices (convected form): g0^ij, g_ij, g^ij; avec_var2:
  // also the second derivatives.
  void Cinematique(const double g0H[3][3], const double gB[3][3], const double gH[3][3], double jacobien_0,
                   double jacobien, bool avec_var2);
  // Guard, current coefficients, potential, stored values, energies and moduli, stress
  // into sig; ordre 2 also the tangent into D.
  void Calcule(int ordre, double sig[3][3], EnergieMeca& energ, double& module_compressibilite,
               double& module_cisaillement);
  // D^ijkl from the potential derivatives and the stress.
  void Tangente(const double sig[3][3]);

  double powIII[4] = {0., 0., 0., 0.};  // III_B^(1/3), ^(-1/3), ^(-2/3), ^(-4/3)
  double B_HB[3][3], B2_HB[3][3];  // B and B.B, mixed
  double B2_HH[3][3];              // (B.B)^ij
  double d_J_r[3][3][3];           // dJ_r(n)^ij: the tensors of the stress
  double d2_J_r[3][3][3][3][3];    // derivative of d_J_r(n)^ij with respect to eps_kl
  double h_J[3][3][3];             // dJ_r(n) / d eps_kl in the tangent's convention
  double d_lnV[3][3];              // d ln V / d eps_kl in the tangent's convention
  double D[3][3][3][3];            // the tangent of the last ordre 2 computation
};

#endif
