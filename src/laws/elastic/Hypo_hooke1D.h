#ifndef HYPO_HOOKE1D_H
#define HYPO_HOOKE1D_H

// One-dimensional hypoelastic law (keyword HYPO_ELAS1D): over a step the stress at t,
// carried to t+dt by the objective derivative, receives f times the strain increment
// along the element; Kc (three times the bulk modulus) gives the transverse strains;
// traction or compression may be forbidden. The second parameter of the family is f here.

#include "laws/elastic/Hypo_hooke_commun.h"
#include "tensors/ordre2/Tenseur1BB.h"

class Hypo_hooke1D : public Hypo_hooke_commun
{
 public:
  // The per-point record: Kc, f (the family's mu fields), the transverse strains and the
  // cumulated strain, at t+dt and at t.
  class SaveResulLoi_Hypo1D : public SaveResul_hypo
  {
   public:
    // Forbidden: stops the run.
    SaveResulLoi_Hypo1D();
    // All zero (the argument is not used).
    explicit SaveResulLoi_Hypo1D(Loi_comp_abstraite::SaveResul*) {}
    SaveResulLoi_Hypo1D(const SaveResulLoi_Hypo1D&) = default;
    SaveResul* Nevez_SaveResul() const override { return new SaveResulLoi_Hypo1D(*this); }
    SaveResul& operator=(const SaveResul& a) override;
    // "HYPO_E_ISO_1D", Kc, f, eps22, eps33, eps_cumulBB; reading sets the t values too.
    void Lecture_base_info(std::istream& ent, int cas) override;
    void Ecriture_base_info(std::ostream& sort, int cas) override;
    void TdtversT() override;
    void TversTdt() override;
    void Affiche() const override;
    TenseurBB& Eps_cumulBB() override { return eps_cumulBB; }
    TenseurBB& Eps_cumulBB_t() override { return eps_cumulBB_t; }

    double eps33 = 0., eps22 = 0.;      // transverse strains at t+dt (mixed)
    double eps33_t = 0., eps22_t = 0.;  // at t
    Tenseur1BB eps_cumulBB;             // cumulated strain at t+dt
    Tenseur1BB eps_cumulBB_t;           // at t
  };

  Hypo_hooke1D();
  Hypo_hooke1D(const Hypo_hooke1D& a) = default;
  ~Hypo_hooke1D() override = default;

  // Reads "Kc= ... f= ... [type_derivee n]", then an optional record
  // "restriction_traction_compression_ n", then "fin_loi_HYPO_ELAS1D" and the common tail.
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  // Commented template; an unset Kc becomes 10 and an unset f 0.15.
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  int TestComplet() override;
  SaveResul* New_et_Initialise() override { return new SaveResulLoi_Hypo1D(nullptr); }
  // f of the law (TEMPS_0), of the record at t or at t+dt; 0 for another time.
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* s) override;
  double Eps33BH(SaveResul* s) const override;
  double Eps22BH(SaveResul* s) const override;
  // Thickness and width ratios from eps33 and eps22: exp(eps) with Jaumann,
  // sqrt(1/(1 - 2 eps)) with the covariant derivative; the contravariant one stops.
  double HsurH0(SaveResul* s) const override;
  double BsurB0(SaveResul* s) const override;
  void ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const override;
  void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* s,
                             std::list<int>& decal) const override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new Hypo_hooke1D(*this); }

  void Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, TenseurBB& gijBB_t,
                      TenseurHH& gijHH_t, BaseB& giB, BaseH& giH, TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB,
                      TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB, double& jacobien_0,
                      double& jacobien, TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t,
                      double& module_compressibilite, double& module_cisaillement,
                      const Met_abstraite::Expli_t_tdt& ex) override;
  // The variations are zero where the restriction clamped the stress.
  void Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB& giB_t,
                           TenseurBB& gijBB_t, TenseurHH& gijHH_t, BaseB& giB_tdt, Tableau<BaseB>& d_giB_tdt,
                           BaseH& giH_tdt, Tableau<BaseH>& d_giH_tdt, TenseurBB& epsBB_tdt,
                           Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt,
                           TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt,
                           double& jacobien_0, double& jacobien, Vecteur& d_jacobien_tdt, TenseurHH& sigHH_tdt,
                           Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ, const EnergieMeca& energ_t,
                           double& module_compressibilite, double& module_cisaillement,
                           const Met_abstraite::Impli& ex) override;
  // Not available for this law: stops the run.
  void Calcul_dsigma_deps(bool, TenseurHH&, TenseurBB&, TenseurBB&, TenseurBB&, double&, double&, TenseurHH&,
                          TenseurHHHH&, EnergieMeca&, const EnergieMeca&, double&, double&,
                          const Met_abstraite::Umat_cont&) override;

  // 0 none, 1 no traction, -1 no compression.
  int Restriction_traction_compression() const { return restriction_traction_compression; }
  double Valeur_f() const { return mu; }

 protected:
  const Textes& Txt() const override;

 private:
  // The stress at t+dt; returns whether the restriction clamped it.
  bool Contrainte(SaveResulLoi_Hypo1D& rec, const TenseurHH& sigHH_t, const TenseurBB& gijBB_t,
                  const TenseurHH& gijHH_t, const TenseurBB& epsBB_tdt, const TenseurBB& delta_epsBB,
                  const TenseurBB& gijBB_tdt, const TenseurHH& gijHH_tdt, bool derivees, const char* nom,
                  TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t,
                  double& module_compressibilite, double& module_cisaillement);
  double Rapport(double eps, const char* nom) const;

  int restriction_traction_compression = 0;  // 0 none, 1 no traction, -1 no compression
  double deps_mixte_ = 0., dsig_ = 0.;       // strain and stress increments of the last call
};

#endif
