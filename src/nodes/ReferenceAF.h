#ifndef REFERENCEAF_H
#define REFERENCEAF_H

// Reference listing pairs (element, local number): faces (kind 3), edges (4), nodes of
// elements (5) or integration points (6).

#include <list>
#include <string>

#include "containers/Tableau.h"
#include "nodes/Reference.h"

class ReferenceAF : public Reference
{
 public:
  explicit ReferenceAF(const std::string& nom = "aucun nom") : Reference(nom) {}
  ReferenceAF(int nbmaille, int indic) : Reference(nbmaille, indic) {}
  ReferenceAF(const std::string& nom, int nbmaille, int indic) : Reference(nom, nbmaille, indic) {}
  ReferenceAF(const Tableau<int>& elements, const Tableau<int>& entites, int nbmaille, int indic,
              const std::string& nom);
  ReferenceAF(const std::list<int>& elements, const std::list<int>& entites, int nbmaille,
              int indic, const std::string& nom);
  ReferenceAF(const ReferenceAF&) = default;

  Reference* Nevez_Ref_copie() const override { return new ReferenceAF(*this); }
  // ref must be of kind 3 to 6, else a message and a stop.
  Reference& operator=(const Reference& ref) override;

  int Taille() const { return numeros_elements.Taille(); }
  int Nb_entrees() const override { return Taille(); }
  int NumeroElem(int i) const { return numeros_elements(i); }
  int NumeroFA(int i) const { return numeros_entites(i); }
  // The tables (valid until the reference changes).
  const Tableau<int>& Tab_Elem() const { return numeros_elements; }
  const Tableau<int>& Tab_FA() const { return numeros_entites; }
  bool Contient_AF(int e, int f) const;
  // Item i becomes (e, f); i outside 1..Taille() stops the run.
  void Change_num_AF_dans_ref(int i, int e, int f);
  // Both tables replaced; different sizes stop the run.
  void Change_tab_num(const Tableau<int>& t_elements, const Tableau<int>& t_entites);

  void Supprime_doublons_internes() override;
  void Affiche() const override;
  void Affiche_dans_lis(std::ostream& sort) const override;
  bool LectureReference(UtilLecture& entreePrinc) override;
  void Info_commande_Ref(int nb, UtilLecture* entreePrinc, int cas) override;
  void Lecture_base_info(std::istream& ent, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) const override;

 private:
  Tableau<int> numeros_elements;  // element numbers
  Tableau<int> numeros_entites;   // local face, edge, node or point numbers
};

// Heading of the display of kinds 3 to 8, shared by the AF classes.
const char* ReferenceAF_Entete(int indic);
// Example of kinds 3 to 8 written into the command file being built (AF classes).
void ReferenceAF_Exemple(int indic, int nb, std::ostream& sort);

#endif
