#ifndef MAXWELL_COMMUN_H
#define MAXWELL_COMMUN_H

// What the Maxwell viscoelastic laws in 3D, plane stress and plane strain share: a spring
// (E, nu) in series with a dashpot on the deviatoric stress (mu) and, on request, one on
// the trace (mu_p); E, mu, mu_p constants or curves of the temperature, or mu and mu_p
// given by the crystallinity viscosity; multiplier curves of the strain rate or of the
// strain; the objective derivative; their reading, printing, completeness check, help and
// restart form, parameterised by the texts of each member. Also the backward-Euler step of
// the model over one increment, on 3 x 3 component arrays held by the law (nothing is
// allocated per call): the 3D member uses all three directions, the 2D members the plane
// and a third, out-of-plane, direction of unit metric.
//
// One law object serves all the points of its material and keeps the values of the last
// point computed: the computations are not reentrant.

#include <iosfwd>
#include <list>
#include <string>

#include "laws/framework/Loi_comp_abstraite.h"

class Courbe1D;

class Maxwell_commun : public Loi_comp_abstraite
{
 public:
  // Marks of a value not given, compared exactly.
  static constexpr double non_defini = -1e-16;      // -ConstMath::trespetit
  static constexpr double nu_non_defini = -2e-16;   // -2 ConstMath::trespetit

  Maxwell_commun(Enum_comp id, int dimension);
  // Copies every parameter; clones the curves the law owns (named "_"), shares the others.
  Maxwell_commun(const Maxwell_commun& a);
  Maxwell_commun& operator=(const Maxwell_commun&) = delete;
  ~Maxwell_commun() override;

  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  // Example values replace the unset parameters (they stay in the law).
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  int TestComplet() override;
  // PROP_CRISTA at the nodes when the crystallinity is read there, then the base's.
  void Activation_donnees(Tableau<Noeud*>& tabnoeud, bool dilatation, LesPtIntegMecaInterne& lesPtMeca) override;
  // The crystallinity of the point, with the crystallinity viscosity.
  void CalculGrandeurTravail(const PtIntegMecaInterne&, const Deformation& def, Enum_dure temps,
                             const ThermoDonnee& dTP, const Met_abstraite::Impli*, const Met_abstraite::Expli_t_tdt*,
                             const Met_abstraite::Umat_cont*, const List_io<Ddl_etendu>*,
                             const List_io<const TypeQuelconque*>*) override;
  // 0 with seule_deviatorique, else E mu / (E dt + mu), the factors taken at 0.
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* s) override;

  // The crystallinity viscosity at the pressure-like P and the shear rate gamma_point.
  double ViscositeCristaline(double P, double gamma_point) const;

  // ------------------------------------------------------------ accessors
  double Valeur_E() const { return E; }
  double Valeur_nu() const { return nu; }
  double Valeur_mu() const { return mu; }
  double Valeur_mu_p() const { return mu_p; }
  bool Existe_mu_p() const { return existe_mu_p; }
  int Type_derivee() const { return type_derivee; }
  int Depend_de_D() const { return depend_de_D; }
  int Depend_de_Eps() const { return depend_de_Eps; }
  bool Seule_deviatorique() const { return seule_deviatorique; }
  bool Depend_cristalinite() const { return depend_cristalinite; }
  bool Volumique_visqueux() const { return volumique_visqueux; }
  bool Crista_aux_noeuds() const { return crista_aux_noeuds; }
  double Taux_crista() const { return taux_crista; }
  // nc, tauStar, D1, D2, D3, A1, At2, C1 for i = 0 to 7.
  double Param_crista(int i) const { return crista[i]; }
  const Courbe1D* E_fonction_temperature() const { return E_temperature; }
  const Courbe1D* Mu_fonction_temperature() const { return mu_temperature; }
  const Courbe1D* Mu_p_fonction_temperature() const { return mu_p_temperature; }
  const Courbe1D* Fac_mu_cissionD() const { return fac_mu_cissionD; }
  const Courbe1D* Fac_E_cissionD() const { return fac_E_cissionD; }
  const Courbe1D* Fac_mu_Mises_Eps() const { return fac_mu_Mises_Eps; }
  const Courbe1D* Fac_E_Mises_Eps() const { return fac_E_Mises_Eps; }

 protected:
  // The texts and variants of a member.
  struct Textes
  {
    const char* classe;           // "Loi_maxwell3D"
    const char* mot;              // "maxwell3D": restart word and name in messages
    const char* fin;              // end keyword of the block
    const char* titre;            // first line of Affiche
    const char* titre_aide;       // title of the help table
    const char* derivee[3];       // Affiche of the derivatives 0, 1 and -1
    const char* fin_msg_derivee;  // end of the warning on a bad type_derivee
    bool mot_lu_E_nu;             // the errors of the E curve keyword and of nu= repeat the word read
    bool affichage_propre;        // permet_affichage_ on the closing record, display level in Affiche and restart
  };
  virtual const Textes& Txt() const = 0;

  // ------------------------------------------------------------ at a point
  // Gives back the tensor temporaries on every exit of a computation, those of order 4
  // too when quatre.
  class Liberation
  {
   public:
    explicit Liberation(bool quatre) : quatre_(quatre) {}
    ~Liberation();
    Liberation(const Liberation&) = delete;
    Liberation& operator=(const Liberation&) = delete;

   private:
    bool quatre_;
  };
  // The point's record, of the member's type R, once the tensor is checked to be of
  // dimension n; nom, the method, ends the messages.
  template <class R>
  R& Record(const TenseurBB& tenseur, int n, const char* nom)
  {
    Verifie_dimension(tenseur, n, nom);
    R* rec = dynamic_cast<R*>(saveResul_en_cours);
    if (rec == nullptr)
      Erreur_record(nom);
    return *rec;
  }
  // The checks of Calcul_DsigmaHH_tdt: as many ddl as metric variations, the variation
  // tables long enough; gives back the number of ddl. lieu follows the class name in the
  // first message.
  int Verifie_ddl(const DdlElement& tab_ddl, const Tableau<TenseurBB*>& d_epsBB,
                  const Tableau<TenseurBB*>& d_gijBB_tdt, const Tableau<TenseurHH*>& d_gijHH_tdt,
                  const Tableau<TenseurHH*>& d_sigHH, const char* lieu) const;

  // Fills the scalar quantities of liTQ (those without a name) that valeur(enum, v) knows,
  // giving back false for the others; each at the position of decal, which moves past it.
  template <class F>
  static void Remplit_scalaires(List_io<TypeQuelconque>& liTQ, std::list<int>& decal, F valeur)
  {
    auto id = decal.begin();
    for (auto it = liTQ.begin(); it != liTQ.end() && id != decal.end(); ++it, ++id)
    {
      const TypeQuelconque_enum_etendu& enu = it->EnuTypeQuelconque();
      double v = 0.;
      if (!enu.Nom_vide() || !valeur(enu.EnumTQ(), v))
        continue;
      Ecrit_scalaire(*it, *id, v);
    }
  }
  // v at position pos + 1 of the scalar table of tq; pos moves on by one.
  static void Ecrit_scalaire(TypeQuelconque& tq, int& pos, double v);

  using Mat = double[3][3];
  static void Copie(int n, Mat& a, const TenseurBB& A);
  static void Copie(int n, Mat& a, const TenseurHH& A);
  static void Produit(Mat& c, const Mat& a, const Mat& b);
  static double Trace(const Mat& a);
  static double Contracte(int n, const Mat& a, const Mat& b);
  static void Deviateur(Mat& d, const Mat& a, double trace);
  static void Affecte(int n, TenseurHH& A, const Mat& a);

  // The metrics (identity beyond n and in the orthonormal frame) and the stress at t
  // carried to t+dt by the objective derivative; s33 is the out-of-plane stress at t of a
  // 2D member (its metric component is 1).
  void Transport(int n, const TenseurHH& sigHH_t, const TenseurBB& gijBB_t, const TenseurBB& gijBB,
                 const TenseurHH& gijHH, double s33);
  void Transport_orthonorme(const TenseurHH& sigHH_t);
  // Mixed strain rate and strain (D33 and eps33 out of the plane of a 2D member).
  void Cinematique(int n, const TenseurBB& DepsBB, const TenseurBB& epsBB, double D33, double eps33);
  // dt and its guarded inverse.
  void Pas_de_temps();
  // Multiplier factors at the deviators Dbar, epsbar (norms on the n x n block), with their
  // slopes when derivees.
  void Facteurs(int n, const Mat& Dbar, const Mat& epsbar, bool derivees);
  // E, mu, mu_p at the point (curves, or crystallinity viscosity at P), then the
  // coefficients of the step.
  void Parametres(double P);
  // The stress at t+dt: sigHH_ (contravariant, 3 x 3), sig_ (mixed), tsig_ and the
  // compressibility modulus; from the state set above.
  void Contrainte();
  // Variation of the contravariant stress for the variations deps of the strain, dvBB of the
  // covariant rate and dgBB, dgHH of the metric; dD33 and deps33 the variations of the
  // out-of-plane rate and strain; n the block of the norms of the factors.
  void Variation(int n, const Mat& deps, const Mat& dvBB, const Mat& dgBB, const Mat& dgHH, double dD33,
                 double deps33, Mat& dsig) const;
  // The variation of the element's rate (g_ij(t+dt) - g_ij(t)) / (2 dt), whatever the strain
  // measure, for that dgBB of the metric at t+dt.
  void Variation_vitesse(const Mat& dgBB, Mat& dvBB) const;
  // Elastic energy and viscous dissipation of the step.
  void Energies(EnergieMeca& energ, const EnergieMeca& energ_t) const;
  // The transported stress kept over a vanishing step (no viscous flow).
  void Contrainte_transportee();
  void Variation_transport(const Mat& dgBB, const Mat& dgHH, Mat& dS) const;

  // ------------------------------------------------------------ parameters
  double E = non_defini;
  double nu = nu_non_defini;
  double mu = non_defini;
  double mu_p = non_defini;
  Courbe1D* E_temperature = nullptr;      // owned when named "_"
  Courbe1D* mu_temperature = nullptr;
  Courbe1D* mu_p_temperature = nullptr;
  bool existe_mu_p = false;
  int type_derivee = -1;                  // -1 Jaumann, 0 Rivlin, 1 Oldroyd
  int depend_de_D = 0;                    // 1 mu, 2 E, 3 both
  Courbe1D* fac_mu_cissionD = nullptr;
  Courbe1D* fac_E_cissionD = nullptr;
  int depend_de_Eps = 0;
  Courbe1D* fac_mu_Mises_Eps = nullptr;
  Courbe1D* fac_E_Mises_Eps = nullptr;
  bool seule_deviatorique = false;
  bool depend_cristalinite = false;
  double crista[8] = {0., 0., 0., 0., 0., 0., 0., 0.};  // nc tauStar D1 D2 D3 A1 At2 C1
  double taux_crista = 0.;
  bool volumique_visqueux = false;
  bool crista_aux_noeuds = false;

  // ------------------------------------------------------------ work values of a point
  Mat gB_{}, gH_{}, sigHH_t_{}, sigBB_t_{}, sigBH_{}, DBB_{}, epsBB_{}, D_{}, eps_{}, Dbar_{}, epsbar_{};
  Mat Stilde_{}, S_{}, sig_{}, sigHH_{};
  double dt_ = 0., rdt_ = 0.;
  double trD_ = 0., trEps_ = 0., trSig_ = 0., tsig_ = 0., module_K_ = 0.;
  double nD_ = 0., m_ = 0.;
  double fmu_ = 1., fE_ = 1.;
  double fmuD_ = 1., fmuEps_ = 1., fED_ = 1., fEEps_ = 1.;       // factors of each family
  double dfmuD_ = 0., dfmuEps_ = 0., dfED_ = 0., dfEEps_ = 0.;   // their slopes
  double Ee_ = 0., mue_ = 0., mupe_ = 0., K3_ = 0., G2_ = 0.;
  double ad_ = 0., bd_ = 0., av_ = 0., bv_ = 0.;
  bool visqueuse_ = false;                // the trace is viscous

 private:
  // Reads a curve after its keyword.
  Courbe1D* Lecture_courbe_cle(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D, Courbe1D*& c);
  void Libere_courbes();
  static void Ecrit_courbe(std::ostream& sort, const char* label, Courbe1D* c);
  void Verifie_dimension(const TenseurBB& tenseur, int n, const char* nom) const;
  [[noreturn]] void Erreur_record(const char* nom) const;
};

#endif
