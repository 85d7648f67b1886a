#ifndef HYPO_HOOKE3D_H
#define HYPO_HOOKE3D_H

// 3D hypoelastic Hooke law (keyword HYPO_ELAS3D): over a step the stress at t, carried to
// t+dt by the objective derivative, receives dt (Kc/3 tr(D) g + mu D_barre), D the strain
// rate, D_barre its deviator (Kc = 3K, mu = 2G); or its deviatoric part only, or its
// spherical part only.

#include "laws/elastic/Hypo_hooke_commun.h"
#include "tensors/ordre2/Tenseur3BB.h"

class Hypo_hooke3D : public Hypo_hooke_commun
{
 public:
  // The per-point record: Kc, mu and the cumulated strain, at t+dt and at t.
  class SaveResulLoi_Hypo3D : public SaveResul_hypo
  {
   public:
    // Forbidden: stops the run.
    SaveResulLoi_Hypo3D();
    // All zero (the argument is not used).
    explicit SaveResulLoi_Hypo3D(Loi_comp_abstraite::SaveResul*) {}
    SaveResulLoi_Hypo3D(const SaveResulLoi_Hypo3D&) = default;
    SaveResul* Nevez_SaveResul() const override { return new SaveResulLoi_Hypo3D(*this); }
    // Copies the six fields from a record of the same kind.
    SaveResul& operator=(const SaveResul& a) override;
    // "HYPO_E_ISO_3D", Kc, mu, eps_cumulBB; reading sets the t values too.
    void Lecture_base_info(std::istream& ent, int cas) override;
    void Ecriture_base_info(std::ostream& sort, int cas) override;
    void TdtversT() override;
    void TversTdt() override;
    void Affiche() const override;
    TenseurBB& Eps_cumulBB() override { return eps_cumulBB; }
    TenseurBB& Eps_cumulBB_t() override { return eps_cumulBB_t; }

    Tenseur3BB eps_cumulBB;    // cumulated strain at t+dt
    Tenseur3BB eps_cumulBB_t;  // at t
  };

  // Parameters unset (as the registry makes it before reading the block).
  Hypo_hooke3D();
  Hypo_hooke3D(const Hypo_hooke3D& a) = default;
  ~Hypo_hooke3D() override = default;
  // the stress variations go through those of the strain, the metric and the Jacobian
  bool Tangente_par_metrique() const override { return true; }

  // Reads the block up to "fin_loi_HYPO_ELAS3D" and the common tail records after it.
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  // Commented template; an unset Kc becomes 10 and an unset mu 0.15.
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  int TestComplet() override;
  SaveResul* New_et_Initialise() override { return new SaveResulLoi_Hypo3D(nullptr); }
  // No thickness ratio in 3D: ConstMath::tresgrand.
  double HsurH0(SaveResul*) const override;
  // MODULE_COMPRESSIBILITE (Kc/3), MODULE_CISAILLEMENT (mu/2), DEF_ASSO_LOI.
  void ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const override;
  void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* s,
                             std::list<int>& decal) const override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Hypo_hooke3D(*this); }
  // the explicit stress is computed from the strain alone
  bool Explicite_sans_variations() const override { return true; }

  void Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, TenseurBB& gijBB_t,
                      TenseurHH& gijHH_t, BaseB& giB, BaseH& giH, TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB,
                      TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB, double& jacobien_0,
                      double& jacobien, TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t,
                      double& module_compressibilite, double& module_cisaillement,
                      const Met_abstraite::Expli_t_tdt& ex) override;
  // The variations go into the tensors d_sigHH points to (one per entry of d_gijBB_tdt).
  void Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB& giB_t,
                           TenseurBB& gijBB_t, TenseurHH& gijHH_t, BaseB& giB_tdt, Tableau<BaseB>& d_giB_tdt,
                           BaseH& giH_tdt, Tableau<BaseH>& d_giH_tdt, TenseurBB& epsBB_tdt,
                           Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt,
                           TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt,
                           double& jacobien_0, double& jacobien, Vecteur& d_jacobien_tdt, TenseurHH& sigHH_tdt,
                           Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ, const EnergieMeca& energ_t,
                           double& module_compressibilite, double& module_cisaillement,
                           const Met_abstraite::Impli& ex) override;
  // d sigma^ij / d eps_kl with the strain rate (eps - eps_t)/dt and, in the natural
  // frame, the metric g_ij moving with the strain (d g_ij = 2 d eps_ij).
  void Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH& sigHH_t, TenseurBB& DepsBB, TenseurBB& epsBB_tdt,
                          TenseurBB& delta_epsBB, double& jacobien_0, double& jacobien, TenseurHH& sigHH_tdt,
                          TenseurHHHH& d_sigma_deps, EnergieMeca& energ, const EnergieMeca& energ_t,
                          double& module_compressibilite, double& module_cisaillement,
                          const Met_abstraite::Umat_cont& ex) override;
  bool Calcul_dsigma_deps_fourni() const override { return true; }

  // 0 complete law, 1 deviatoric part only, 2 spherical part only.
  int Cas_calcul() const { return cas_calcul; }

 protected:
  const Textes& Txt() const override;

 private:
  // The stress at t+dt (sigHH_ contravariant) from the transported stress sigBH_, the
  // mixed rate D (times facteur: dt, or 1 when D is the strain increment) and gH_.
  void Contrainte(const Mat& D, double facteur, const char* ou);
  // Variation of the contravariant stress for a variation deps of the strain, dgBB, dgHH
  // of the metric (the rate varying as deps times r); the state of Contrainte in force.
  void Variation(const Mat& deps, const Mat& dgBB, const Mat& dgHH, double r, double dt, Mat& dsig) const;
  // Common start of the three computations: trace, dimension check, record.
  SaveResulLoi_Hypo3D& Debut(const TenseurBB& DepsBB, const char* nom);
  // Energy and moduli at the end.
  void Fin(const TenseurHH& sigHH_t, const Mat& Deps, double facteur, EnergieMeca& energ,
           const EnergieMeca& energ_t, double& module_compressibilite, double& module_cisaillement) const;

  short cas_calcul = 0;  // 0 complete, 1 deviatoric, 2 spherical
  // Work values of the last computation.
  Mat gH_{}, DBB_{}, epsBB_{}, Dbarre_{}, dev_{}, sigHH_{};
  double ID_ = 0., Isig_tdt_ = 0.;
};

#endif
