#ifndef LOIDEFORMATIONSPLANES_H
#define LOIDEFORMATIONSPLANES_H

// Plane-strain wrapper (keyword LOI_DEFORMATIONS_PLANES): a 2D element in a 3D space uses
// any 3D law with the strain through the thickness held at zero. The element's metric is
// completed by the unit normal as third base vector at 0, t and t+dt (g33 = g^33 = 1,
// g13 = g23 = 0), the strains are expanded with zero third-direction components, the
// inner law computes the full 3D stress, kept in the point's record, and the in-plane
// components go back to the element. Nothing is solved for.
//
// One law object serves every point of its material: the 3D metric records and every work
// table below are scratch of one call. expli_3D and impli_3D point into this object's own
// fields, and so does every pointer table (name ending in _P): the copy constructor
// rebuilds them over the copy's own storage, and assignment is deleted.

#include <iosfwd>
#include <list>
#include <memory>

#include "containers/Tableau.h"
#include "containers/Tableau2.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Vecteur.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "points/EnergieMeca.h"
#include "points/PtIntegMecaInterne.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3BH.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre2/Tenseur_ns3BB.h"

class TenseurHHHH;

class LoiDeformationsPlanes : public Loi_comp_abstraite
{
 public:
  // The record of one integration point: the inner law's record, the full 3D stress of
  // the inner law at t and t+dt (sig33 included), its invariants and the energies.
  class SaveResul_LoiDeformationsPlanes : public Loi_comp_abstraite::SaveResul
  {
   public:
    // Not to be used: prints why and stops the run.
    SaveResul_LoiDeformationsPlanes();
    // Holds a copy of the inner record (none when null); zero 3D stresses, invariants,
    // energies.
    explicit SaveResul_LoiDeformationsPlanes(const Loi_comp_abstraite::SaveResul* interne);
    // Deep copy.
    SaveResul_LoiDeformationsPlanes(const SaveResul_LoiDeformationsPlanes& a);
    ~SaveResul_LoiDeformationsPlanes() override;

    SaveResul* Nevez_SaveResul() const override { return new SaveResul_LoiDeformationsPlanes(*this); }
    // From a record of this class; a source without inner record keeps this one's.
    SaveResul& operator=(const SaveResul& a) override;
    // The same (never the member-wise copy of the owned pointers).
    SaveResul_LoiDeformationsPlanes& operator=(const SaveResul_LoiDeformationsPlanes& a)
    {
      operator=(static_cast<const SaveResul&>(a));
      return *this;
    }
    // " S_D_Plane ", the inner record, the stress, invariants and energies at t; the
    // reader sets the t+dt values to those at t.
    void Lecture_base_info(std::istream& ent, int cas) override;
    void Ecriture_base_info(std::ostream& sort, int cas) override;
    void TdtversT() override;
    void TversTdt() override;
    void Affiche() const override;
    // The inner record, then both stresses, with gamma.
    void ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine& gamma) override;
    // The inner record's completion, with the wrapper's inner law (loi: the wrapper).
    void Complete_SaveResul(const BlocGen& bloc, const Tableau<Coordonnee>& tab_coor,
                            const Loi_comp_abstraite* loi) override;
    // Not available: prints why and stops the run.
    double Deformation_plastique() override;

    // The inner law's record, owned, or null.
    Loi_comp_abstraite::SaveResul* save_resul_interne = nullptr;
    // 3D stress of the inner law at t+dt and at t, owned, always present.
    TenseurHH* l_sigoHH = nullptr;
    TenseurHH* l_sigoHH_t = nullptr;
    // Trace, II and determinant of the mixed 3D stress at t+dt and at t.
    Vecteur invariants_contraintes;
    Vecteur invariants_contraintes_t;
    // Energies at t+dt and at t.
    EnergieMeca l_energ;
    EnergieMeca l_energ_t;
  };

  // No inner law yet; category that of the inner law once read, dimension 2.
  LoiDeformationsPlanes();
  // Copies the data and clones the inner law; the work storage is the copy's own.
  LoiDeformationsPlanes(const LoiDeformationsPlanes& a);
  LoiDeformationsPlanes& operator=(const LoiDeformationsPlanes&) = delete;
  ~LoiDeformationsPlanes() override;

  // ------------------------------------------------------------ data (LoiDeformationsPlanes.cc)
  // Reads the inner law's keyword, its block, the optional "fin_loi_deformation_plane"
  // and the common tail. A space of dimension other than 3 stops the run.
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  // Restart record: case 1 the keyword, the inner law's name and its full record; other
  // cases the inner law's record only. After reading, category and thermo-dependence
  // come from the inner law, as after the command file.
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  // sigma33 of the inner law's 3D stress at the point (the third base vector is the unit
  // normal, so the contravariant component is the mixed one).
  bool Contrainte_hors_plan(const SaveResul* save, double& s33) const override;
  // 1 when both this law and the inner law are complete.
  int TestComplet() override;
  // A record over a copy of the inner law's fresh record, owned by the caller.
  SaveResul* New_et_Initialise() override;
  void Activation_donnees(Tableau<Noeud*>& tabnoeud, bool dilatation, LesPtIntegMecaInterne& lesPtMeca) override;
  // The inner law's moduli, with the inner record.
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  double Module_compressibilite_equivalent(Enum_dure temps, const Deformation& def, SaveResul* saveResul) override;
  bool Compressibilite_equivalente_connue() const override
  {
    return loi_associe != nullptr && loi_associe->Compressibilite_equivalente_connue();
  }
  // 0, as the other plane-strain laws.
  double HsurH0(SaveResul*) const override { return 0.; }
  // The inner law's entries, then the wrapper's individual stress (3D) and energies at t.
  void Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, SaveResul* saveResul,
                             std::list<int>& decompte) const override;
  void ListeGrandeurs_particulieres(bool absolue, List_io<TypeQuelconque>& liTQ) const override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new LoiDeformationsPlanes(*this); }

  // ------------------------------------------------------------ computations (LoiDeformationsPlanes_calculs.cc)
  // Stress at t+dt from the element's 2D quantities; the record keeps the 3D stress.
  void Calcul_SigmaHH(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, TenseurBB& gijBB_t,
                      TenseurHH& gijHH_t, BaseB& giB, BaseH& giH, TenseurBB& epsBB_tdt, TenseurBB& delta_epsBB,
                      TenseurBB& gijBB_tdt, TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB, double& jacobien_0,
                      double& jacobien, TenseurHH& sigHH_tdt, EnergieMeca& energ, const EnergieMeca& energ_t,
                      double& module_compressibilite, double& module_cisaillement,
                      const Met_abstraite::Expli_t_tdt& ex) override;
  // Stress and its in-plane variations: the in-plane block of the 3D response to in-plane
  // strain variations (nothing condensed).
  void Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB& giB_t,
                           TenseurBB& gijBB_t, TenseurHH& gijHH_t, BaseB& giB_tdt, Tableau<BaseB>& d_giB_tdt,
                           BaseH& giH_tdt, Tableau<BaseH>& d_giH_tdt, TenseurBB& epsBB_tdt,
                           Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt,
                           TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt,
                           double& jacobien_0, double& jacobien, Vecteur& d_jacobien_tdt, TenseurHH& sigHH_tdt,
                           Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ, const EnergieMeca& energ_t,
                           double& module_compressibilite, double& module_cisaillement,
                           const Met_abstraite::Impli& ex) override;
  // The inner law's stress and tangent for a caller already in three dimensions (the UMAT
  // route): the arguments are passed on as they are.
  void Calcul_dsigma_deps(bool en_base_orthonormee, TenseurHH& sigHH_t, TenseurBB& DepsBB, TenseurBB& epsBB_tdt,
                          TenseurBB& delta_epsBB, double& jacobien_0, double& jacobien, TenseurHH& sigHH_tdt,
                          TenseurHHHH& d_sigma_deps, EnergieMeca& energ, const EnergieMeca& energ_t,
                          double& module_compressibilite, double& module_cisaillement,
                          const Met_abstraite::Umat_cont& ex) override;
  bool Calcul_dsigma_deps_fourni() const override
  {
    return loi_associe != nullptr && loi_associe->Calcul_dsigma_deps_fourni();
  }
  int Nb_lois_tenues() const override { return loi_associe != nullptr ? 1 : 0; }
  Loi_comp_abstraite* Loi_tenue(int) const override { return loi_associe.get(); }
  // The point expanded to 3D with the record's stress and invariants at t, then the inner
  // law's working quantities.
  void CalculGrandeurTravail(const PtIntegMecaInterne& ptintmeca, const Deformation& def, Enum_dure temps,
                             const ThermoDonnee& dTP, const Met_abstraite::Impli* ex_impli,
                             const Met_abstraite::Expli_t_tdt* ex_expli_tdt, const Met_abstraite::Umat_cont* ex_umat,
                             const List_io<Ddl_etendu>* exclure_dd_etend,
                             const List_io<const TypeQuelconque*>* exclure_Q) override;
  void IndiquePtIntegMecaInterne(const PtIntegMecaInterne* ptintmeca) override;
  // Hands the temperatures (and thermal strains) to the inner law.
  void RepercuteChangeTemperature(Enum_dure temps) override;

  // ------------------------------------------------------------ the 2D-to-3D passage
  // expli_3D (impli_3D) from the element's 2D record, the unit normal as third vector.
  void Passage_metrique_ordre2_vers_3(const Met_abstraite::Expli_t_tdt& ex);
  void Passage_metrique_ordre2_vers_3(const Met_abstraite::Impli& ex);
  // The 3D strain rate, strain, variations (when given) and increment, zero in the third
  // direction, and the jacobians (the 3D ones equal the 2D ones).
  void Passage_deformation_volume_ordre2_vers_3(TenseurBB& DepsBB, TenseurBB& epsBB_tdt,
                                                const Tableau<TenseurBB*>* d_epsBB, TenseurBB& delta_epsBB,
                                                double jacobien_0, double jacobien,
                                                const Vecteur* d_jacobien_tdt);

  // ------------------------------------------------------------ accessors
  // The inner law, or null; owned by this law.
  const Loi_comp_abstraite* Loi_associe() const { return loi_associe.get(); }
  // The 3D work records of the last passage; valid until the next call.
  const Met_abstraite::Expli_t_tdt& Expli_3D() const { return *expli_3D; }
  const Met_abstraite::Impli& Impli_3D() const { return *impli_3D; }
  const Tenseur3BB& Eps_BB_3D() const { return eps_BB_3D; }
  const Tenseur3BB& Delta_eps_BB_3D() const { return delta_eps_BB_3D; }
  const Tableau<Tenseur3BB>& D_eps_BB_3D() const { return d_eps_BB_3D; }

 private:
  // The record of the point being computed; another kind stops the run.
  SaveResul_LoiDeformationsPlanes& Save(const char* appelant) const;
  // Hands the inner law the record, the point and the strain of the current call.
  void Contexte_interne(SaveResul_LoiDeformationsPlanes& save);
  // Builds expli_3D and impli_3D over this object's fields.
  void Construit_records();
  // Re-points every pointer table to its storage, sizes first.
  void Repointe_tables();
  // Third base vectors at 0, t and t+dt from the first two; returns |g1 x g2| at t+dt.
  double Complete_bases();
  // Invariants of the mixed 3D stress into the record.
  void Invariants(SaveResul_LoiDeformationsPlanes& save);

  std::unique_ptr<Loi_comp_abstraite> loi_associe;       // the inner 3D law, owned
  std::unique_ptr<TenseurHHHH> d_sigma_deps_travail;     // work tangent of Calcul_dsigma_deps, owned
  std::unique_ptr<Met_abstraite::Expli_t_tdt> expli_3D;  // over the fields below, owned
  std::unique_ptr<Met_abstraite::Impli> impli_3D;        // over the fields below, owned

  // ---- 3D metric at 0, t and t+dt (bases of dimension 3, three vectors)
  BaseB giB_0_3D, giB_t_3D, giB_tdt_3D;
  BaseH giH_0_3D, giH_t_3D, giH_tdt_3D;
  Tenseur3BB gijBB_0_3D, gijBB_t_3D, gijBB_tdt_3D;
  Tenseur3HH gijHH_0_3D, gijHH_t_3D, gijHH_tdt_3D;
  // velocity gradients: each pointer null until a caller's record carries that gradient
  TenseurBB* gradVmoyBB_t_3D_P = nullptr;
  Tenseur_ns3BB gradVmoyBB_t_3D;
  TenseurBB* gradVmoyBB_tdt_3D_P = nullptr;
  Tenseur_ns3BB gradVmoyBB_tdt_3D;
  TenseurBB* gradVBB_tdt_3D_P = nullptr;
  Tenseur_ns3BB gradVBB_tdt_3D;
  double jacobien_tdt_3D = 0., jacobien_t_3D = 0., jacobien_0_3D = 0.;
  Vecteur d_jacobien_tdt_3D;
  Tableau<BaseB> d_giB_tdt_3D;
  Tableau<BaseH> d_giH_tdt_3D;
  Tableau<TenseurBB*> d_gijBB_tdt_3D_P;
  Tableau<Tenseur3BB> d_gijBB_tdt_3D;
  std::unique_ptr<Tableau2<TenseurBB*>> d2_gijBB_tdt_3D_P;  // owned, null until a caller has it
  Tableau2<Tenseur3BB> d2_gijBB_tdt_3D;
  Tableau<TenseurHH*> d_gijHH_tdt_3D_P;
  Tableau<Tenseur3HH> d_gijHH_tdt_3D;
  // variations of the velocity gradients: owned tables, null until a caller has them
  std::unique_ptr<Tableau<TenseurBB*>> d_gradVmoyBB_t_3D_P, d_gradVmoyBB_tdt_3D_P, d_gradVBB_t_3D_P,
      d_gradVBB_tdt_3D_P;
  Tableau<Tenseur_ns3BB> d_gradVmoyBB_t_3D, d_gradVmoyBB_tdt_3D, d_gradVBB_t_3D, d_gradVBB_tdt_3D;

  // ---- 3D stress and strains of the inner call
  Tenseur3HH sig_HH_3D;
  Tenseur3BB Deps_BB_3D, eps_BB_3D, delta_eps_BB_3D;
  Tableau<TenseurBB*> d_eps_BB_3D_P;
  Tableau<Tenseur3BB> d_eps_BB_3D;
  Tableau<TenseurHH*> d_sig_HH_3D_P;
  Tableau<Tenseur3HH> d_sig_HH_3D;
  Tenseur3BH sig_BH_3D;  // the mixed stress, owned (an operator result would not outlive the next call)
  // stands for the element's point in the inner law's working quantities
  PtIntegMecaInterne pt_integ_3D;
};

#endif
