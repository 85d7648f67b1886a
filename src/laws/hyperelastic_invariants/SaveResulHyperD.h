#ifndef SAVERESULHYPERD_H
#define SAVERESULHYPERD_H

// The record of one integration point of an invariant hyperelastic law (HyperD): when the
// law stores them (sortie_post), the invariants V, Qeps, cos3phi and the potential value
// of t+dt and of t, both present or both absent; and the map of the particular quantities
// asked at the point (one scalar each, refreshed from the values of t+dt).
//
// Restart: "\n dat_sp_hyperelas: " then " 1 " and "  V= " V " Qeps= " Qeps " cos3phi= "
// cos3phi " potent= " potent " " (the values of t+dt; read back into t and t+dt), or " 0  ".

#include <iosfwd>
#include <map>

#include "containers/PtrCopie.h"
#include "enums/EnumTypeQuelconque.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "quantities/TypeQuelconque.h"

class SaveResulHyperD : public Loi_comp_abstraite::SaveResul
{
 public:
  // Invariants and potential stored for output.
  struct Invariantpost3D
  {
    double V = 0.;
    double Qeps = 0.;
    double cos3phi = 0.;
    double potent = 0.;
  };

  // No stored values, empty map.
  SaveResulHyperD() = default;
  // Both records (zero), whatever the integer; empty map.
  explicit SaveResulHyperD(int);
  SaveResulHyperD(const SaveResulHyperD&) = default;
  ~SaveResulHyperD() override = default;

  SaveResul* Nevez_SaveResul() const override { return new SaveResulHyperD(*this); }
  // From a SaveResulHyperD (or a derived record): records copied, created or deleted as
  // the source has them, then the map.
  SaveResul& operator=(const SaveResul& a) override;
  SaveResulHyperD& operator=(const SaveResulHyperD& a)
  {
    operator=(static_cast<const SaveResul&>(a));
    return *this;
  }
  void Lecture_base_info(std::istream& ent, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) override;
  // post_t receives post_tdt (commit), resp. post_tdt receives post_t (roll back); then
  // the map is refreshed.
  void TdtversT() override;
  void TversTdt() override;
  void Affiche() const override;
  // Scalars only: nothing to change or complete.
  void ChBase_des_grandeurs(const Mat_pleine&, const Mat_pleine&) override {}
  void Complete_SaveResul(const BlocGen&, const Tableau<Coordonnee>&, const Loi_comp_abstraite*) override {}
  std::map<EnumTypeQuelconque, TypeQuelconque>* Map_type_quelconque() override { return &map_type_quelconque; }
  // Each entry of the map receives its value of post_tdt (Q_EPS, COS3PHI_EPS, V_vol,
  // POTENTIEL; another identifier stops the run); nothing without records.
  virtual void Mise_a_jour_map_type_quelconque();

  // Both records exist.
  bool Avec_post() const { return static_cast<bool>(post_tdt); }
  // Creates both records (zero) when absent; deletes both.
  void Cree_post();
  void Supprime_post();
  // The value of one of the four outputs in post_tdt (0 without records); another
  // identifier stops the run after naming it.
  double Valeur_sortie(EnumTypeQuelconque e) const;

  PtrCopie<Invariantpost3D> post_tdt;  // values of t+dt; owned, may be null
  PtrCopie<Invariantpost3D> post_t;    // values of t; owned, null exactly when post_tdt is
  std::map<EnumTypeQuelconque, TypeQuelconque> map_type_quelconque;  // quantities kept at the point
};

// Text form "  V= " V " Qeps= " Qeps " cos3phi= " cos3phi " potent= " potent " ", at the
// stream's precision; reading takes four (word, value) pairs, the words unchecked.
std::ostream& operator<<(std::ostream& sort, const SaveResulHyperD::Invariantpost3D& p);
std::istream& operator>>(std::istream& ent, SaveResulHyperD::Invariantpost3D& p);

#endif
