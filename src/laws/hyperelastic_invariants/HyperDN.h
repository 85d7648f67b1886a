#ifndef HYPERDN_H
#define HYPERDN_H

// Older base of the isotropic hyperelastic laws written with three strain invariants: the
// trace Ieps of the mixed Almansi strain, the volume ratio V = J / J0 and the second
// invariant of the strain deviator II = tr(dev . dev) / 2 (zero for a pure dilatation). A
// concrete law gives the potential E (per unit of reference volume, times J0) and its
// derivatives; the base turns them into the mixed stress
//   sigma = a_0 Id + a_1 eps + a_2 eps . eps,  with h = 1 / (J0 V) and
//   a_0 = h (EV V + EIeps - (Ieps/3) EII), a_1 = h ((1 + 2 Ieps/3) EII - 2 EIeps), a_2 = -2 h EII,
// and into the variations of that stress. A volume ratio that is not strictly positive, or
// a value that is not finite, refuses the step (ErrNonConvergence_loiDeComportement).
//
// Template over the six tensor classes of one dimension; the only instance is the 3D one
// (HyperDN3, base of Hyper3DN), instantiated in HyperDN.cc. One law object serves every
// point of its material; its work storage is overwritten by every computation, so it is not
// reentrant.

#include <iosfwd>
#include <string>

#include "containers/Tableau.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur3HH.h"

class Tenseur3BB;
class Tenseur3HB;
class Tenseur_ns3HH;
class Tenseur_ns3BB;

template <class TensHH, class TensBB, class TensBH, class TensHB, class Tens_nsHH, class Tens_nsBB>
class HyperDN : public Loi_comp_abstraite
{
 public:
  // Per-point record: the initial Jacobian (kept for the laws; not read by the base). It
  // writes nothing to the restart file.
  class SaveResulHyperDN : public Loi_comp_abstraite::SaveResul
  {
   public:
    explicit SaveResulHyperDN(double jac0 = 0.) : jacobien_0(jac0) {}
    SaveResulHyperDN(const SaveResulHyperDN& a) = default;
    SaveResul* Nevez_SaveResul() const override { return new SaveResulHyperDN(*this); }
    SaveResul& operator=(const SaveResul& a) override;
    void Lecture_base_info(std::istream&, int) override {}
    void Ecriture_base_info(std::ostream&, int) override {}
    void Affiche() const override;
    void ChBase_des_grandeurs(const Mat_pleine&, const Mat_pleine&) override {}
    void Complete_SaveResul(const BlocGen&, const Tableau<Coordonnee>&, const Loi_comp_abstraite*) override {}

    double jacobien_0;
  };

  HyperDN(Enum_comp id_compor, Enum_categorie_loi_comp id_categorie, int dimension_loi);
  HyperDN(const std::string& nom, Enum_categorie_loi_comp id_categorie, int dimension_loi);
  HyperDN(const HyperDN& a);
  ~HyperDN() override = default;

  // A new SaveResulHyperDN with jacobien_0 = 0, owned by the caller.
  SaveResul* New_et_Initialise() override { return new SaveResulHyperDN(0.); }
  void AfficheDataSpecif(std::ostream&, SaveResul*) const override {}

  // Stress at t+dt (explicit routes). Energy: E / (J0 V); the moduli are left as they are.
  void Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, TenseurBB& gijBB_t,
                      TenseurHH& gijHH_t, BaseB& giB, BaseH& giH, TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB,
                      TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB, double& jacobien_0,
                      double& jacobien, TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t,
                      double& module_compressibilite, double& module_cisaillement,
                      const Met_abstraite::Expli_t_tdt& ex) override;
  // Stress at t+dt and its variation per degree of freedom into the tensors d_sigHH
  // points to (owned by the caller, one per entry of d_gijBB_tdt).
  void Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB& giB_t,
                           TenseurBB& gijBB_t, TenseurHH& gijHH_t, BaseB& giB_tdt, Tableau<BaseB>& d_giB_tdt,
                           BaseH& giH_tdt, Tableau<BaseH>& d_giH_tdt, TenseurBB& epsBB_tdt,
                           Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt,
                           TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt,
                           double& jacobien_0, double& jacobien, Vecteur& d_jacobien_tdt, TenseurHH& sigHH_tdt,
                           Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ, const EnergieMeca& energ_t,
                           double& module_compressibilite, double& module_cisaillement,
                           const Met_abstraite::Impli& ex) override;
  // Stress and d sigma^ij / d eps_kl (symmetrised in k, l). In an orthonormal frame the
  // frame is held and the initial metric moves with the strain (G = I - 2 eps, so
  // dV = V (I - 2 eps)^-1 : d eps); in the natural frame of ex the initial metric is held
  // and the current one moves (g_ij = G_ij + 2 eps_ij).
  void Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH& sigHH_t, TenseurBB& DepsBB, TenseurBB& epsBB_tdt,
                          TenseurBB& delta_epsBB, double& jacobien_0, double& jacobien, TenseurHH& sigHH_tdt,
                          TenseurHHHH& d_sigma_deps, EnergieMeca& energ, const EnergieMeca& energ_t,
                          double& module_compressibilite, double& module_cisaillement,
                          const Met_abstraite::Umat_cont& ex) override;
  bool Calcul_dsigma_deps_fourni() const override { return true; }
  void CalculGrandeurTravail(const PtIntegMecaInterne&, const Deformation&, Enum_dure, const ThermoDonnee&,
                             const Met_abstraite::Impli*, const Met_abstraite::Expli_t_tdt*,
                             const Met_abstraite::Umat_cont*, const List_io<Ddl_etendu>*,
                             const List_io<const TypeQuelconque*>*) override
  {
  }

  // Ieps, V, II and the mixed strain epsBH from the strain, the metric at t+dt and the
  // Jacobians. Returns the mixed identity.
  virtual const TensBH& Invariants(TenseurBB& epsBB, TenseurBB& gijBB, TenseurHH& gijHH, double& jacobien_0,
                                   double& jacobien, double& Ieps, double& V, double& II, TensBH& epsBH) = 0;
  // The same and their variations per degree of freedom, from those of the strain d_epsBB
  // (tables sized by the caller to the number of degrees of freedom). Returns the mixed
  // identity.
  virtual const TensBH& Invariants_et_var(TenseurBB& epsBB, TenseurBB& gijBB, Tableau<TenseurBB*>& d_epsBB,
                                          TenseurHH& gijHH, Tableau<TenseurHH*>& d_gijHH, double& jacobien_0,
                                          double& jacobien, Vecteur& d_jacobien, double& Ieps,
                                          Tableau<double>& dIeps, double& V, Tableau<double>& dV, double& II,
                                          Tableau<double>& dII, TensBH& epsBH, Tableau<TensBH>& d_epsBH) = 0;
  // E (per unit of reference volume, times jacobien_0) and its derivatives with respect to
  // V, II and Ieps.
  virtual void Potentiel(double& jacobien_0, double& Ieps, double& V, double& II, double& E, double& EV,
                         double& EII, double& EIeps) = 0;
  // The same and the second derivatives: V twice, II twice, Ieps twice, II and V, Ieps and
  // V, Ieps and II.
  virtual void Potentiel_et_var(double& jacobien_0, double& Ieps, double& V, double& II, double& E, double& EV,
                                double& EII, double& EIeps, double& EVV, double& EII2, double& EIeps2,
                                double& EIIV, double& EIepsV, double& EIepsII) = 0;

  // The stress coefficients a_0, a_1, a_2 from the first derivatives.
  void Alpha(double jacobien_0, double V, double Ieps, double EV, double EII, double EIeps, double& a0, double& a1,
             double& a2) const;
  // The same and their variations for each entry of dV, dIeps, dII (da0, da1, da2 sized by
  // the caller as dV).
  void Alpha_var(double jacobien_0, double V, const Tableau<double>& dV, double Ieps, const Tableau<double>& dIeps,
                 const Tableau<double>& dII, double EV, double EII, double EIeps, double EVV, double EII2,
                 double EIeps2, double EIIV, double EIepsV, double EIepsII, double& a0, double& a1, double& a2,
                 Tableau<double>& da0, Tableau<double>& da1, Tableau<double>& da2) const;


 private:
  // Refuses the step when V is not strictly positive or a value is not finite; ou names
  // the computation.
  void Verifie_V(double V, const char* ou);
  void Verifie_valeurs(const double* v, int n, const char* ou);
  // sigBH_pt and sigHH = gijHH . sigBH_pt from the coefficients and epsBH_pt.
  void Contrainte(double a0, double a1, double a2, const TenseurHH& gijHH, TenseurHH& sigHH);
  // Variations of the invariants and of the coefficients, one entry per direction.
  struct TablesVar
  {
    // Resizes to n entries (nothing to do once warm).
    void Dimensionne(int n);
    Tableau<double> dIeps, dV, dII, da0, da1, da2;
    Tableau<TensBH> d_epsBH;
  };
  // d_sigHH = dgHH . sigBH_pt + gijHH . d_sigBH for the direction i of t (dgHH may be null: the
  // metric held).
  void Variation_contrainte(const TablesVar& t, int i, double a1, double a2, const TenseurHH& gijHH,
                            const TenseurHH* dgHH, TenseurHH& dsigHH);

  // Work storage of the computations (overwritten by every call): the tables of the degrees
  // of freedom (implicit route) and of the six strain components (tangent in strain).
  TensBH epsBH_pt, eps2BH_pt, sigBH_pt;  // mixed strain, its square and the mixed stress
  Tenseur3HH travHH, dgHH_dir, gHH_id;
  TablesVar var_ddl, var_eps;
};

// The only instance: the three-dimensional one.
using HyperDN3 = HyperDN<Tenseur3HH, Tenseur3BB, Tenseur3BH, Tenseur3HB, Tenseur_ns3HH, Tenseur_ns3BB>;
extern template class HyperDN<Tenseur3HH, Tenseur3BB, Tenseur3BH, Tenseur3HB, Tenseur_ns3HH, Tenseur_ns3BB>;

#endif
