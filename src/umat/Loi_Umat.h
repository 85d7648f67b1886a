#ifndef LOI_UMAT_H
#define LOI_UMAT_H

// The law LOI_VIA_UMAT (3D) and LOI_VIA_UMAT_CP (plane stress in a 3D problem): it
// computes nothing itself. Each integration point is handed either to an outside UMAT
// process through the exchange record and its two named pipes (one request, one reply),
// or, with utilisation_umat_interne, to the law of another material of the command file
// named by nom_de_la_loi=. Implicit calculations only.
//
// The record, the work metrics and tensors belong to the law and are shared by all its
// points: one point at a time.

#include <iosfwd>
#include <string>

#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "Resolin/Mat_pleine.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur2HHHH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"
#include "umat/UmatAbaqus.h"

class Loi_Umat : public Loi_comp_abstraite
{
 public:
  // The record of one point: the internal law's own record (internal mode) and the
  // thickness ratio of the plane-stress path.
  class SaveResul_Loi_Umat : public Loi_comp_abstraite::SaveResul
  {
   public:
    explicit SaveResul_Loi_Umat(SaveResul* interne = nullptr) : saveResul_interne(interne) {}
    SaveResul_Loi_Umat(const SaveResul_Loi_Umat& a);
    ~SaveResul_Loi_Umat() override { delete saveResul_interne; }
    SaveResul* Nevez_SaveResul() const override { return new SaveResul_Loi_Umat(*this); }
    SaveResul& operator=(const SaveResul& a) override;
    void Lecture_base_info(std::istream& ent, int cas) override;
    void Ecriture_base_info(std::ostream& sort, int cas) override;
    void TdtversT() override;
    void TversTdt() override;
    void Affiche() const override;
    void ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine& gamma) override;
    void Complete_SaveResul(const BlocGen&, const Tableau<Coordonnee>&, const Loi_comp_abstraite*) override {}

    SaveResul* saveResul_interne;      // owned, internal mode only
    double hsurh0 = 1e16, hsurh0_t = 1e16;  // h/h0 at t+dt and t; 1e16: not yet computed
  };

  explicit Loi_Umat(Enum_comp id = LOI_VIA_UMAT);
  Loi_Umat(const Loi_Umat& a);
  ~Loi_Umat() override;

  // 2 for LOI_VIA_UMAT_CP, 3 for any other identifier.
  static int Choix_dim(Enum_comp id) { return id == LOI_VIA_UMAT_CP ? 2 : 3; }

  const std::string& NomDeLaLoi() const { return nom_de_la_loi; }
  bool Utilise_une_umat_interne() const { return umat_interne; }
  // Binds the internal law (not owned).
  void DefLoiExt(LoiAbstraiteGeneral* loi);
  void Mise_a_jour_num_increment(int n) { umatAbaqus.nb_increment = n; }
  void Mise_a_jour_num_iteration(int n) { umatAbaqus.nb_step = n; }
  void Mise_a_jour_nbe_nbptinteg(int nbe, int nbpti) override
  {
    umatAbaqus.nb_elem = nbe;
    umatAbaqus.nb_pt_integ = nbpti;
  }
  // The exchange record (tests, traces).
  const UmatAbaqus& Record() const { return umatAbaqus; }

  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  int TestComplet() override { return LoiAbstraiteGeneral::TestComplet(); }
  SaveResul* New_et_Initialise() override;
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  double HsurH0(SaveResul* saveResul) const override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Loi_Umat(*this); }

  void Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, TenseurBB& gijBB_t,
                      TenseurHH& gijHH_t, BaseB& giB, BaseH& giH, TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB,
                      TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB, double& jacobien_0,
                      double& jacobien, TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t,
                      double& module_compressibilite, double& module_cisaillement,
                      const Met_abstraite::Expli_t_tdt& ex) override;
  void Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB& giB_t,
                           TenseurBB& gijBB_t, TenseurHH& gijHH_t, BaseB& giB_tdt, Tableau<BaseB>& d_giB_tdt,
                           BaseH& giH_tdt, Tableau<BaseH>& d_giH_tdt, TenseurBB& epsBB_tdt,
                           Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt,
                           TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt,
                           double& jacobien_0, double& jacobien, Vecteur& d_jacobien_tdt, TenseurHH& sigHH_tdt,
                           Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ, const EnergieMeca& energ_t,
                           double& module_compressibilite, double& module_cisaillement,
                           const Met_abstraite::Impli& ex) override;
  void Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH& sigHH_t, TenseurBB& DepsBB, TenseurBB& epsBB_tdt,
                          TenseurBB& delta_epsBB, double& jacobien_0, double& jacobien, TenseurHH& sigHH_tdt,
                          TenseurHHHH& d_sigma_deps, EnergieMeca& energ, const EnergieMeca& energ_t,
                          double& module_compressibilite, double& module_cisaillement,
                          const Met_abstraite::Umat_cont& ex) override;
  bool Calcul_dsigma_deps_fourni() const override { return true; }
  void CalculGrandeurTravail(const PtIntegMecaInterne&, const Deformation&, Enum_dure, const ThermoDonnee&,
                             const Met_abstraite::Impli*, const Met_abstraite::Expli_t_tdt*,
                             const Met_abstraite::Umat_cont*, const List_io<Ddl_etendu>*,
                             const List_io<const TypeQuelconque*>*) override;
  void RepercuteChangeTemperature(Enum_dure temps) override;

 private:
  // Bulk and shear estimates from the record's stress and strain after a reply.
  void Calcul_compressibilite_cisaillement(const Met_abstraite::Umat_cont& ex, double& K, double& G);
  // The exchange of one point with the outside process.
  void Calcul_par_tubes(TenseurHH& sigHH_t, TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB, TenseurHH& sigHH_tdt,
                        TenseurHHHH& d_sigma_deps, EnergieMeca& energ, const EnergieMeca& energ_t,
                        double& module_compressibilite, double& module_cisaillement,
                        const Met_abstraite::Umat_cont& ex);
  // The internal law, stopping the run when none is bound.
  Loi_comp_abstraite& Loi_interne() const;
  // The plane-stress path of Calcul_DsigmaHH_tdt (2D strain in a 3D problem).
  void Calcul_contraintes_planes(TenseurHH& sigHH_t, TenseurBB& DepsBB, TenseurBB& epsBB_tdt,
                                 Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB, double& jacobien_0,
                                 double& jacobien, TenseurHH& sigHH_tdt, Tableau<TenseurHH*>& d_sigHH,
                                 EnergieMeca& energ, const EnergieMeca& energ_t, double& module_compressibilite,
                                 double& module_cisaillement, const Met_abstraite::Impli& ex);

  std::string nom_de_la_loi = "_";
  bool umat_interne = false;
  UmatAbaqus umatAbaqus;
  Met_abstraite met_umat_3D, met_umat_2D;
  Tenseur2HHHH d_sigma_deps_2D;
  LoiAbstraiteGeneral* loi_ext = nullptr;  // not owned
  bool point_calcule = false;  // a point computation has been made (the modulus probe needs one)
  // work tensors, allocated once
  Tenseur3BB eps3_abs, deps3_abs, D3_abs;
  Tenseur3HH sig3_abs;
  Tenseur3HHHH C3_abs, C3;  // the convected tangent in the global frame, then in the natural base
  TenseurBB* eps_copie;   // inputs copied before the record is reset (dimension of the record)
  TenseurBB* deps_copie;
  TenseurHH* sig_copie;
  // plane-stress path: gamma(i, a) = g^i(0) . I_a, the frame Ip (I_a = sum_n gamma(n, a)
  // g_n(0), I_3 = I_1 x I_2) and its contravariant twin, the in-plane tensors in Ip, the
  // bases of the point expressed in Ip and their container, the base b that brings the
  // tangent back to g_i and the tangent there
  Mat_pleine gamma_cp{2, 2};
  BaseB Ip{3, 3};
  BaseH IpH{3, 3};
  Tenseur2BB eps2_ip, deps2_ip, D2_ip;
  Tenseur2HH sig2_t_ip;
  BaseB ip_B0{3, 2}, ip_Bt{3, 2}, ip_Btdt{3, 2};
  BaseH ip_H0{3, 2}, ip_Ht{3, 2}, ip_Htdt{3, 2};
  Met_abstraite::Umat_cont umat_cont_2D;
  BaseB b_cp{2, 2};
  Tenseur2HHHH C2;
};

#endif
