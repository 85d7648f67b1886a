#ifndef ISOHYPERBULK3_H
#define ISOHYPERBULK3_H

// Purely volumetric isotropic hyperelastic law of the invariant family (keyword
// ISOHYPERBULK3): w(V) = K f(T) g(V) (ln V)^2 / 6, f a curve of the temperature and g a
// curve of the volume ratio, each 1 when not given. Every derivative with respect to
// Qeps and cos3phi is 0: alone, the law resists only changes of volume. The stress,
// tangents and point records are the family base's (Hyper3D, HyperD). One law object
// serves every point of its material; after reading it is only read.

#include "laws/framework/CourbeLoi.h"
#include "laws/hyperelastic_invariants/HyperVolumique.h"

class IsoHyperBulk3 : public HyperVolumique
{
 public:
  // K unset (ConstMath::trespetit), no curve.
  IsoHyperBulk3();
  // Shares registry curves, clones curves defined in place.
  IsoHyperBulk3(const IsoHyperBulk3& a);
  ~IsoHyperBulk3() override = default;

  // Reads the block: K [K_thermo_dependant_ <curve>] [K_V_dependant_ <curve>] then the
  // family's options, an inline temperature curve ending its record; then the common tail.
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  // Restart record (law data in case 1 only, then the framework's part).
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  // 0 with a message while K is unset.
  int TestComplet() override;
  // 3 K f g(1) and K f g(1) / 3, f at the current temperature.
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* s) override;
  double Module_compressibilite_equivalent(Enum_dure temps, const Deformation& def, SaveResul* s) override;
  // No thickness ratio: ConstMath::tresgrand.
  double HsurH0(SaveResul*) const override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new IsoHyperBulk3(*this); }

  // ---- accessors
  double K_lu() const { return K; }
  const Courbe1D* Courbe_F_K_T() const { return F_K_T.get(); }
  const Courbe1D* Courbe_F_K_V() const { return F_K_V.get(); }

 private:
  // w and what the operation needs of it at V: ordre 0 the value, 1 also EV and the bulk
  // modulus, 2 also EVV.
  Volumique Potentiel_volumique(double V, int ordre) override;
  // f at the temperature in force, else at the last one of t+dt (1 without F_K_T).
  double Multiplicateur_T() const;

  double K;        // coefficient of the potential; ConstMath::trespetit while unset
  CourbeLoi F_K_T;  // multiplier f(T), or none
  CourbeLoi F_K_V;  // multiplier g(V), or none
};

#endif
