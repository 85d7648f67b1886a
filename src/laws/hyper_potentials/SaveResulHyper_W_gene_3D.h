#ifndef SAVERESULHYPER_W_GENE_3D_H
#define SAVERESULHYPER_W_GENE_3D_H

// The record of one integration point of a W-potential hyperelastic law (Hyper_W_gene_3D):
// no history, only what the output reads: the potential at t+dt and at t, and the law's
// current parameters at t+dt and at t (for Mooney-Rivlin K, C01, C10), each pair present or
// absent together; and the map of the quantities asked at the point (POTENTIEL,
// PARA_LOI_TYPE_MOONEY), refreshed from the values of t+dt.
//
// Restart: "\n dat_sp_hyperelas: ", then " 1 " and " potent= " W " " (or " 0  "), then
// " sans_para " or " avec_para_taille= " n " " and the vector; always the values of t+dt,
// read back into t and t+dt.

#include <iosfwd>
#include <map>

#include "containers/PtrCopie.h"
#include "enums/EnumTypeQuelconque.h"
#include "geometry/Vecteur.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "quantities/TypeQuelconque.h"

class SaveResulHyper_W_gene_3D : public Loi_comp_abstraite::SaveResul
{
 public:
  // The potential stored for output.
  struct Invariantpost3D
  {
    double potentiel = 0.;
  };

  // No stored values, empty map.
  SaveResulHyper_W_gene_3D();
  // n != 0: both potentials (0) and both parameter vectors of n entries (-trespetit);
  // n = 0: as the default.
  explicit SaveResulHyper_W_gene_3D(int n);
  SaveResulHyper_W_gene_3D(const SaveResulHyper_W_gene_3D& a);
  ~SaveResulHyper_W_gene_3D() override = default;

  SaveResul* Nevez_SaveResul() const override { return new SaveResulHyper_W_gene_3D(*this); }
  // From a SaveResulHyper_W_gene_3D (or a derived record): the map, and the potentials and
  // parameter vectors copied, created or deleted as the source has them.
  SaveResul& operator=(const SaveResul& a) override;
  SaveResulHyper_W_gene_3D& operator=(const SaveResulHyper_W_gene_3D& a)
  {
    operator=(static_cast<const SaveResul&>(a));
    return *this;
  }
  // The restart form above; the same for both cas. A size read beyond the limit of
  // Taille_maxi_para stops the run.
  void Lecture_base_info(std::istream& ent, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) override;
  // t receives t+dt (commit), resp. t+dt receives t (roll back); then the map update.
  void TdtversT() override;
  void TversTdt() override;
  void Affiche() const override;
  // Scalars only: nothing to change or complete.
  void ChBase_des_grandeurs(const Mat_pleine&, const Mat_pleine&) override {}
  void Complete_SaveResul(const BlocGen&, const Tableau<Coordonnee>&, const Loi_comp_abstraite*) override {}
  std::map<EnumTypeQuelconque, TypeQuelconque>* Map_type_quelconque() override { return &map_type_quelconque; }
  // Each entry of the map receives its value of t+dt: PARA_LOI_TYPE_MOONEY a copy of
  // para_loi (zeroed without it), POTENTIEL the potential (0 without it); any other
  // identifier stops the run after naming it.
  virtual void Mise_a_jour_map_type_quelconque();

  // Both potentials exist; created (0) when absent, resp. deleted.
  bool Avec_potentiel() const { return static_cast<bool>(invP); }
  void Cree_potentiel();
  void Supprime_potentiel();
  // Both parameter vectors exist; given n entries (-trespetit) when absent or empty,
  // resp. deleted.
  bool Avec_para() const { return static_cast<bool>(para_loi); }
  void Cree_para(int n);
  void Supprime_para();

  // Largest parameter vector a restart record may hold.
  static constexpr int Taille_maxi_para = 1000;

  std::map<EnumTypeQuelconque, TypeQuelconque> map_type_quelconque;  // quantities kept at the point
  PtrCopie<Vecteur> para_loi;          // parameters at t+dt; owned, may be null
  PtrCopie<Vecteur> para_loi_t;        // at t; owned, null exactly when para_loi is
  PtrCopie<Invariantpost3D> invP;      // potential at t+dt; owned, may be null
  PtrCopie<Invariantpost3D> invP_t;    // at t; owned, null exactly when invP is
};

// Text form " potent= " W " ", at the stream's precision; reading takes a word (not
// checked) and the value.
std::ostream& operator<<(std::ostream& sort, const SaveResulHyper_W_gene_3D::Invariantpost3D& p);
std::istream& operator>>(std::istream& ent, SaveResulHyper_W_gene_3D::Invariantpost3D& p);

#endif
