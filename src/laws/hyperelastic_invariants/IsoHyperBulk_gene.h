#ifndef ISOHYPERBULK_GENE_H
#define ISOHYPERBULK_GENE_H

// General purely volumetric isotropic hyperelastic law of the invariant family (keyword
// ISOHYPERBULK_GENE): w(V) = f(T) omega(V), omega a curve of the volume ratio (required)
// and f a curve of the temperature (1 when not given). Every derivative with respect to
// Qeps and cos3phi is 0. The stress, tangents and point records are the family base's
// (Hyper3D, HyperD). One law object serves every point of its material; after reading
// it is only read.

#include <string>

#include "laws/framework/CourbeLoi.h"
#include "laws/hyperelastic_invariants/HyperVolumique.h"

class IsoHyperBulk_gene : public HyperVolumique
{
 public:
  // No curve.
  IsoHyperBulk_gene();
  // Shares registry curves, clones curves defined in place.
  IsoHyperBulk_gene(const IsoHyperBulk_gene& a);
  ~IsoHyperBulk_gene() override = default;

  // Reads the block: omega_V= <curve> [omega_thermo_dependant_ <curve>] then the family's
  // options, an inline curve ending its record; then the common tail.
  void LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                   LesFonctions_nD& lesFonctionsnD) override;
  void Affiche() const override;
  // Restart record (law data in case 1 only, then the framework's part). A record without
  // the potential curve leaves the law bound again to the registry curve of the name it
  // knows, when there is one.
  void Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef, LesCourbes1D& lesCourbes1D,
                             LesFonctions_nD& lesFonctionsnD) override;
  void Ecriture_base_info_loi(std::ostream& sort, int cas) override;
  void Info_commande_LoisDeComp(UtilLecture& entreePrinc) override;
  // 0 with a message without omega(V).
  int TestComplet() override;
  // 3 Ks and Ks, Ks the secant bulk modulus at V = 1 + 1e-7, f at the current temperature.
  double Module_young_equivalent(Enum_dure temps, const Deformation& def, SaveResul* s) override;
  double Module_compressibilite_equivalent(Enum_dure temps, const Deformation& def, SaveResul* s) override;
  // No thickness ratio: ConstMath::tresgrand.
  double HsurH0(SaveResul*) const override;
  Loi_comp_abstraite* Nouvelle_loi_identique() const override { return new IsoHyperBulk_gene(*this); }

  // ---- accessors
  const Courbe1D* Courbe_F_w_V() const { return F_w_V.get(); }
  const Courbe1D* Courbe_F_w_T() const { return F_w_T.get(); }
  // The name the potential curve was given ("_" for an inline one; empty when never read).
  const std::string& Nom_F_w_V() const { return nom_F_w_V; }

 private:
  // w and what the operation needs of it at V: ordre 0 the value, 1 also EV and the bulk
  // modulus, 2 also EVV. Without omega(V) the run stops.
  Volumique Potentiel_volumique(double V, int ordre) override;
  // f at the temperature in force, else at the last one of t+dt (1 without F_w_T).
  double Multiplicateur_T() const;
  // f (V omega'(V) + omega(V)) / ln V at V = 1 + 1e-7.
  double Module_pres_de_un(double f, int ordre);
  // Stops when omega(V) is absent (after a restart record without it and no name to bind).
  void Verifie_F_w_V() const;

  CourbeLoi F_w_V;        // the potential omega(V); required
  CourbeLoi F_w_T;        // multiplier f(T), or none
  std::string nom_F_w_V;  // name of the potential curve as read, to bind it again
};

#endif
