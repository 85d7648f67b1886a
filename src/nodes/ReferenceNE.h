#ifndef REFERENCENE_H
#define REFERENCENE_H

// Reference listing node numbers (kind 1) or element numbers (kind 2).

#include <list>
#include <string>

#include "containers/Tableau.h"
#include "nodes/Reference.h"

class ReferenceNE : public Reference
{
 public:
  explicit ReferenceNE(const std::string& nom = "aucun nom") : Reference(nom) {}
  ReferenceNE(int nbmaille, int indic) : Reference(nbmaille, indic) {}
  ReferenceNE(const Tableau<int>& tab, int nbmaille, int indic, const std::string& nom)
      : Reference(nom, nbmaille, indic), numeros_ref(tab) {}
  ReferenceNE(const std::list<int>& liste, int nbmaille, int indic, const std::string& nom);
  ReferenceNE(const std::string& nom, int nbmaille, int indic) : Reference(nom, nbmaille, indic) {}
  ReferenceNE(const ReferenceNE&) = default;

  Reference* Nevez_Ref_copie() const override { return new ReferenceNE(*this); }
  // ref must be of kind 1 or 2, else a message and a stop.
  Reference& operator=(const Reference& ref) override;

  // The numbers (valid until the reference changes).
  const Tableau<int>& Tab_num() const { return numeros_ref; }
  int Numero(int i) const { return numeros_ref(i); }
  int Taille() const { return numeros_ref.Taille(); }
  int Nb_entrees() const override { return Taille(); }
  void Change_num_dans_ref(int i, int n) { numeros_ref(i) = n; }
  void Change_tab_num(const Tableau<int>& t) { numeros_ref = t; }

  void Supprime_doublons_internes() override;
  void Affiche() const override;
  void Affiche_dans_lis(std::ostream& sort) const override;
  bool LectureReference(UtilLecture& entreePrinc) override;
  void Info_commande_Ref(int nb, UtilLecture* entreePrinc, int cas) override;
  void Lecture_base_info(std::istream& ent, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) const override;

 private:
  Tableau<int> numeros_ref;  // node or element numbers, in reading order
};

#endif
