#ifndef F_ND_COURBE1D_H
#define F_ND_COURBE1D_H

// Multi-variable function that applies a one-dimensional curve to its single argument:
// a local argument, an enumerated global quantity or a global quantity registered by
// name. The curve is a registry curve named in the data (shared, attached by the
// function registry) or a curve defined in place after "courbe=" (owned, named "_").

#include <memory>

#include "functions/fonctions_nD/Fonction_nD.h"

class MembreCourbe1D;

class F_nD_courbe1D : public Fonction_nD
{
 public:
  // No curve, no argument.
  explicit F_nD_courbe1D(std::string nom = "");
  // A curve defined in place is copied; a registry curve is shared.
  F_nD_courbe1D(const F_nD_courbe1D& Co);
  // From a function of this kind; another kind stops the run.
  explicit F_nD_courbe1D(const Fonction_nD& Co);
  F_nD_courbe1D(F_nD_courbe1D&&) = delete;
  F_nD_courbe1D& operator=(F_nD_courbe1D&&) = delete;
  // Releases an owned curve.
  ~F_nD_courbe1D() override;

  Fonction_nD& operator=(const Fonction_nD& elt) override;
  void Affiche(int niveau = 0) const override;
  bool Complet_Fonction(bool affichage = true) const override;
  int NbComposante() const override { return 1; }
  void LectDonnParticulieres_Fonction_nD(const std::string& nom, UtilLecture* entreePrinc) override;
  bool Mise_a_jour_variables_globales() override { return Mise_a_jour_variables_globales_interne(); }
  // True while no curve is attached or the curve is not an owned one.
  bool DependAutreFoncCourbes() const override;
  std::list<std::string>& ListDependanceCourbes(std::list<std::string>& lico) const override;
  void Lien_entre_fonc_courbe(std::list<Fonction_nD*>& liptfonc, std::list<Courbe1D*>& liptco) override;
  void Info_commande_Fonctions_nD(UtilLecture& entreePrinc) override;
  Tableau<double>* Valeur_FnD_interne(Tableau<double>* xi) override;
  Tableau<double>* Valeur_pour_variables_globales_interne() override;
  void Lecture_base_info(std::istream& ent, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) override;
  void SchemaXML_Fonctions_nD(std::ostream& sort, Enum_IO_XML enu) override;

  // Attaches a curve: one named "_" is copied and owned, any other shared; null does nothing.
  void DefFoncCourbeMembre(Courbe1D* c);
  // The curve (null until attached); owned or shared as said above.
  Courbe1D* Courbe() const;
  // "i_interne_i" (owned), "e_externe_e" (registry curve attached), or the name of the
  // registry curve still to be attached.
  const std::string& Nom_courbe1() const;

 private:
  std::unique_ptr<MembreCourbe1D> courbe1;  // the curve and its reference string (owned holder)
  Tableau<double> tab_ret;                  // result of the last evaluation (size 1)

  // Name of the single argument, whatever its kind; empty when none.
  std::string Nom_argument() const;
};

#endif
