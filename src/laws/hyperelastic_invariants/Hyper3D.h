#ifndef HYPER3D_H
#define HYPER3D_H

// Three-dimensional layer of the invariant hyperelastic laws. It computes the invariants
// Ieps, V, bIIb, bIIIb of the strain and their variations, turns them into the arguments
// of the concrete law (the deviatoric intensity Qeps = sqrt(2 bIIb) and the phase
// cos3phi = 3 sqrt(6) bIIIb / Qeps^3, with their derivatives in bIIb, V, Ieps), calls the
// law's potential w(V, Qeps[, cos3phi]) through the ten PoGrenoble operations and converts
// the answers into the derivatives of E = J0 V w that the stress operations of HyperD use.
// For a nearly undeformed deviator (|bIIb| <= limite_inf_bIIb) the derivatives in bIIb come
// from finite differences of step limite_inf_bIIb instead of the 1/Qeps terms.
//
// It also reads and writes the options the laws share, after the law's own data:
//   limite_inf_Qeps_ <real>  limite_inf_bIIb_ <real>  avec_regularisation_ <real>  sortie_post_ <0|1>
// in this order, each optional, on the last record of the law's data.
//
// A concrete law overrides the ten PoGrenoble operations (w being the same function in
// all ten; a record field it does not set stays 0) and the reading, printing, restart,
// copy and moduli operations of Loi_comp_abstraite; everything else is the base's.

#include <initializer_list>
#include <iosfwd>
#include <string>

#include "laws/hyperelastic_invariants/HyperD.h"

class LesCourbes1D;
class LesFonctions_nD;

class Hyper3D : public HyperD
{
 public:
  // ------------------------------------------------------------ arguments of the law
  // dQeps, dQeps2: first and second derivatives of Qeps with respect to bIIb; the others
  // are the derivatives of cos3phi named by their suffix.
  struct InvariantQeps
  {
    double Qeps = 0., dQeps = 0.;
  };
  struct Invariant0QepsCosphi
  {
    Invariant0QepsCosphi() = default;
    Invariant0QepsCosphi(double Q, double c) : Qeps(Q), cos3phi(c) {}
    double Qeps = 0., cos3phi = 0.;
  };
  struct InvariantQepsCosphi
  {
    double Qeps = 0., cos3phi = 0., dQeps = 0., dcos3phi_dV = 0., dcos3phi_dIeps = 0., dcos3phi_dbIIb = 0.;
    double dcos3phi_dbIIIb = 0.;  // bIIIb of its own only
  };
  struct Invariant2Qeps
  {
    double Qeps = 0., dQeps = 0., dQeps2 = 0.;
  };
  struct Invariant2QepsCosphi
  {
    double Qeps = 0., cos3phi = 0., dQeps = 0., dcos3phi_dV = 0., dcos3phi_dIeps = 0., dcos3phi_dbIIb = 0.;
    double dQeps2 = 0., dcos3phi_dV2 = 0., dcos3phi_dIeps2 = 0., dcos3phi_dbIIb2 = 0., dcos3phi_dVdbIIb = 0.,
           dcos3phi_dIepsdbIIb = 0.;
    double dcos3phi_dbIIIb = 0., dcos3phi_dbIIbdbIIIb = 0.;  // bIIIb of its own only
  };

  // ------------------------------------------------------------ answers of the law
  // E: the potential value w; EV, EQ, Ecos3phi its derivatives with respect to V, Qeps,
  // cos3phi; EVV, EQQ, Ecos3phi2 the second ones; EQV, EVcos3phi, EQcos3phi the cross ones;
  // Ks the law's bulk modulus at the point.
  struct PoGrenoble_V
  {
    double E = 0., EV = 0., Ks = 0.;
  };
  struct PoGrenoble_VV
  {
    double E = 0., EV = 0., EVV = 0., Ks = 0.;
  };
  struct PoGrenobleSansPhaseSansVar
  {
    double E = 0., EV = 0., EQ = 0., Ks = 0.;
  };
  struct PoGrenobleAvecPhaseSansVar
  {
    double E = 0., EV = 0., EQ = 0., Ecos3phi = 0., Ks = 0.;
  };
  struct PoGrenobleSansPhaseAvecVar
  {
    double E = 0., EV = 0., EQ = 0., EVV = 0., EQV = 0., EQQ = 0., Ks = 0.;
  };
  struct PoGrenobleAvecPhaseAvecVar
  {
    double E = 0., EV = 0., EQ = 0., Ecos3phi = 0., EVV = 0., EQV = 0., EQQ = 0., EVcos3phi = 0., EQcos3phi = 0.,
           Ecos3phi2 = 0., Ks = 0.;
  };

  // Defaults of the two limits: sqrt(2 limite_inf_bIIb), rounded up, and 3.6e-9.
  static constexpr double limite_inf_Qeps_defaut = 8.485281374238571e-05;
  static constexpr double limite_inf_bIIb_defaut = 3.6e-9;

  // ------------------------------------------------------------ construction
  // RIEN_COMP, no phase.
  Hyper3D();
  // The constructor of the concrete laws: identity (or keyword), category, phase; 3D.
  Hyper3D(Enum_comp id, Enum_categorie_loi_comp categorie, bool avec_phase);
  Hyper3D(const std::string& nom, Enum_categorie_loi_comp categorie, bool avec_phase);
  // Copies HyperD's settings, the check counter and the two limits.
  Hyper3D(const Hyper3D& a);
  Hyper3D& operator=(const Hyper3D&) = delete;
  ~Hyper3D() override = default;

  // ------------------------------------------------------------ invariants (HyperD's)
  // epsBH = epsBB.gijHH, Ieps, V = J/J0 (less the thermal volume strain when the element
  // computes with dilatation), bIIb, bIIIb (V shifted by fact_regularisation when smaller
  // in magnitude); returns IdBH3(). gijBB is not used.
  const TenseurBH& Invariants(const TenseurBB& epsBB, const TenseurBB& gijBB, const TenseurHH& gijHH,
                              const double& jacobien_0, const double& jacobien, Invariant& inv,
                              TenseurBH& epsBH) override;
  const TenseurBH& Invariants_et_var(const TenseurBB& epsBB, const TenseurBB& gijBB,
                                     const Tableau<TenseurBB*>& d_gijBB, const Tableau<TenseurBB*>& d_epsBB,
                                     const TenseurHH& gijHH,
                                     const Tableau<TenseurHH*>& d_gijHH, const double& jacobien_0,
                                     const double& jacobien, const Vecteur& d_jacobien, InvariantVarDdl& inv,
                                     TenseurBH& epsBH, Tableau<TenseurBH*>& d_epsBH) override;
  const TenseurBH& Invariants_et_varEps(const TenseurBB& epsBB, const TenseurBB& gijBB, const TenseurHH& gijHH,
                                        const double& jacobien_0, const double& jacobien, InvariantVarEps& inv,
                                        TenseurBH& epsBH) override;

  // ------------------------------------------------------------ potential (HyperD's)
  // Regular branch (|bIIb| > limite_inf_bIIb) or small-deviator branch, whose derivatives
  // in bIIb are differences of w at bIIb, bIIb + limite_inf_bIIb and bIIb + 2 limite_inf_bIIb,
  // all at cos3phi = 0 in the forms with phase; the invariants and the law's answers pass
  // the numeric guard.
  PotenSansPhaseSansVar Potentiel(const Invariant& inv, const double& jacobien_0) override;
  PotenAvecPhaseSansVar PotentielPhase(const Invariant& inv, const double& jacobien_0) override;
  PotenSansPhaseAvecVar Potentiel_et_var(const Invariant& inv, const double& jacobien_0) override;
  PotenAvecPhaseAvecVar PotentielPhase_et_var(const Invariant& inv, const double& jacobien_0) override;

  // ------------------------------------------------------------ what the law gives
  // The potential value w and its derivatives at (V, Qeps[, cos3phi]); inv: the invariants
  // of the point (V, Ieps...).
  virtual double PoGrenoble(const double& Qeps, const Invariant& inv) = 0;
  virtual double PoGrenoble(const Invariant0QepsCosphi& invcos3phi, const Invariant& inv) = 0;
  virtual PoGrenoble_V PoGrenoble_et_V(const double& Qeps, const Invariant& inv) = 0;
  virtual PoGrenoble_V PoGrenoble_et_V(const Invariant0QepsCosphi& invcos3phi, const Invariant& inv) = 0;
  virtual PoGrenoble_VV PoGrenoble_et_VV(const double& Qeps, const Invariant& inv) = 0;
  virtual PoGrenoble_VV PoGrenoble_et_VV(const Invariant0QepsCosphi& invcos3phi, const Invariant& inv) = 0;
  virtual PoGrenobleSansPhaseSansVar PoGrenoble(const InvariantQeps& inv_spec, const Invariant& inv) = 0;
  virtual PoGrenobleAvecPhaseSansVar PoGrenoblePhase(const InvariantQepsCosphi& inv_spec, const Invariant& inv) = 0;
  virtual PoGrenobleSansPhaseAvecVar PoGrenoble_et_var(const Invariant2Qeps& inv_spec, const Invariant& inv) = 0;
  virtual PoGrenobleAvecPhaseAvecVar PoGrenoblePhase_et_var(const Invariant2QepsCosphi& inv_spec,
                                                            const Invariant& inv) = 0;

  // ------------------------------------------------------------ arguments of the law
  // Qeps = sqrt(2 bIIb); the regularised 1/Qeps and V when avec_regularisation.
  double Invariant0Qeps(const Invariant& inv) const;
  // Qeps and cos3phi (brought back into [-1, 1]).
  Invariant0QepsCosphi Invariant0Specif(const Invariant& inv) const;
  InvariantQeps InvariantSpecifSansPhase(const Invariant& inv) const;
  Invariant2Qeps Invariant2SpecifSansPhase(const Invariant& inv) const;
  // cos3phi and its derivatives 0 when Qeps < limite_inf_Qeps.
  InvariantQepsCosphi InvariantSpecif(const Invariant& inv) const;
  Invariant2QepsCosphi Invariant2Specif(const Invariant& inv) const;
  // Qeps and cos3phi with bIIIb recomputed from V, Ieps and bIIb.
  Invariant0QepsCosphi InvariantDe_V_bIIb_Ieps(const Invariant& inv) const;

  // ------------------------------------------------------------ shared options
  // Reads the options from the rest of the current record (each present keyword must come
  // next, in the order above); a family keyword still unread on the record afterwards is a
  // reading error naming it (ErrNouvelleDonnee(-1)). The registries are not used.
  void LectParaSpecifiques(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD);
  // True when the record holds one of the four option keywords or one of autres.
  static bool Record_avec_options(const std::string& record, std::initializer_list<const char*> autres = {});
  // Reading error when the rest of the current record holds one of the four option
  // keywords (or one of autres).
  static void Verifie_reste_options(UtilLecture* entreePrinc, std::initializer_list<const char*> autres = {});
  // The same on the record where a law's data end, once its options are read: any other word
  // (or number) left on it is one too many, refused with the law nom_loi, the file and the line.
  static void Verifie_fin_du_record(UtilLecture* entreePrinc, const std::string& nom_loi);
  // The same on the last record of the curve cle of the law loi: any other word is one too many
  // after that curve.
  static void Verifie_fin_apres_courbe(UtilLecture* entreePrinc, Enum_comp loi, const std::string& cle,
                                       std::initializer_list<const char*> autres = {});
  // The end of a law's block. sur_record_courant: the options are read from the current
  // record (the law's last), then the framework's tail starts with its move to the next
  // record. Otherwise (the current record closes a block or an inline curve) the current
  // record must hold no option; the next record becomes current and is taken for the
  // options only when it holds one of them; else the framework's tail starts on it
  // without moving, so that the next material is never lost.
  void Lecture_fin_bloc(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD,
                        bool sur_record_courant);
  // Restart piece of the options (cas 1 only; sortie_post is not part of it).
  void Ecriture_para_specifiques(std::ostream& sort, int cas) const;
  void Lecture_para_specifiques(std::istream& ent, int cas);

  // ------------------------------------------------------------ check of a law
  // Compares the derivatives of pot with forward differences of the law's w (step
  // limite_inf_bIIb) and prints the ones that differ by more than 5%; never stops.
  void Verif_Potentiel_et_var(const InvariantVarDdl& inv, const double& jacobien_0, const PotenSansPhaseAvecVar& pot);
  void Verif_Potentiel_et_var(const InvariantVarDdl& inv, const double& jacobien_0, const PotenAvecPhaseAvecVar& pot);

  // ------------------------------------------------------------ accessors
  // The third invariant from the strain itself: under the logarithmic measure det(I - 2 eps)
  // is not 1 / V^2.
  bool BIIIb_propre() const { return Type_de_deformation() == DEFORMATION_LOGARITHMIQUE; }
  double Limite_inf_Qeps() const { return limite_inf_Qeps; }
  double Limite_inf_bIIb() const { return limite_inf_bIIb; }
  int Nb_appel_verif() const { return nb_appel_verif; }

 private:
  // The rest of the current record: an option keyword (or one of autres) is out of its place;
  // with nom_loi, any other word too; with courbe (and loi), any other word after that curve.
  static void Reste_du_record(UtilLecture* entreePrinc, std::initializer_list<const char*> autres,
                              const std::string* nom_loi, Enum_comp loi = RIEN_COMP,
                              const std::string* courbe = nullptr);

 protected:
  int nb_appel_verif = 0;                            // calls of Verif_Potentiel_et_var
  double limite_inf_Qeps = limite_inf_Qeps_defaut;  // below: cos3phi and its derivatives taken as 0
  double limite_inf_bIIb = limite_inf_bIIb_defaut;  // at or below |bIIb|: finite differences in bIIb
};

#endif
