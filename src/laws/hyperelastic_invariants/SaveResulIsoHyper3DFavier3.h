#ifndef SAVERESULISOHYPER3DFAVIER3_H
#define SAVERESULISOHYPER3DFAVIER3_H

// The record of one integration point of ISOHYPER3DFAVIER3: the base part of the invariant
// laws (the invariants and the potential kept for output) and, when one of the law's
// parameters is a function nD, the values K, Qor, mur, mu_inf used at the point at t+dt and
// at t (both vectors present together or absent together).
//
// Restart: the base part's text, then " sans_para " or " avec_para " and para_loi_tdt in
// the text form of a Vecteur; on reading, para_loi_t receives the same values.

#include <iosfwd>

#include "containers/PtrCopie.h"
#include "geometry/Vecteur.h"
#include "laws/hyperelastic_invariants/SaveResulHyperD.h"

class SaveResulIsoHyper3DFavier3 : public SaveResulHyperD
{
 public:
  // Number of parameters stored: K, Qor, mur, mu_inf.
  static constexpr int nb_para = 4;
  // avec_para: both vectors, every component at -ConstMath::trespetit (no value yet);
  // otherwise none. The base part holds no output records.
  explicit SaveResulIsoHyper3DFavier3(bool avec_para = false);
  SaveResulIsoHyper3DFavier3(const SaveResulIsoHyper3DFavier3&) = default;
  ~SaveResulIsoHyper3DFavier3() override = default;

  SaveResul* Nevez_SaveResul() const override { return new SaveResulIsoHyper3DFavier3(*this); }
  // The base part's assignment; a source with vectors gives its values (the vectors are
  // created when absent), a source without leaves them as they are.
  SaveResul& operator=(const SaveResul& a) override;
  SaveResulIsoHyper3DFavier3& operator=(const SaveResulIsoHyper3DFavier3& a)
  {
    operator=(static_cast<const SaveResul&>(a));
    return *this;
  }
  void Lecture_base_info(std::istream& ent, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) override;
  // The base part's commit or roll-back, then the vectors, then the output map.
  void TdtversT() override;
  void TversTdt() override;
  void Affiche() const override;
  // Those of the base part; the stored parameters are scalars.
  void ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine& gamma) override;
  void Complete_SaveResul(const BlocGen& bloc, const Tableau<Coordonnee>& tab_coor,
                          const Loi_comp_abstraite* loi) override;

  // Whether the point keeps its parameters.
  bool Avec_para() const { return static_cast<bool>(para_loi_tdt); }

  PtrCopie<Vecteur> para_loi_tdt;  // K, Qor, mur, mu_inf of the step under way; owned, may be null
  PtrCopie<Vecteur> para_loi_t;    // the same at t; owned, null with para_loi_tdt
};

#endif
