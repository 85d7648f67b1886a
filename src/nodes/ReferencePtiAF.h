#ifndef REFERENCEPTIAF_H
#define REFERENCEPTIAF_H

// Reference listing triples (element, local face or edge, integration point): points of
// faces (kind 7) or of edges (kind 8).

#include <list>
#include <string>

#include "containers/Tableau.h"
#include "nodes/Reference.h"
#include "nodes/ReferenceAF.h"

class ReferencePtiAF : public Reference
{
 public:
  explicit ReferencePtiAF(const std::string& nom = "aucun nom") : Reference(nom) {}
  ReferencePtiAF(int nbmaille, int indic) : Reference(nbmaille, indic) {}
  ReferencePtiAF(const std::string& nom, int nbmaille, int indic) : Reference(nom, nbmaille, indic) {}
  ReferencePtiAF(const Tableau<int>& elements, const Tableau<int>& entites,
                 const Tableau<int>& points, int nbmaille, int indic, const std::string& nom);
  ReferencePtiAF(const std::list<int>& elements, const std::list<int>& entites,
                 const std::list<int>& points, int nbmaille, int indic, const std::string& nom);
  ReferencePtiAF(const ReferencePtiAF&) = default;

  Reference* Nevez_Ref_copie() const override { return new ReferencePtiAF(*this); }
  // ref must be of kind 7 or 8, else a message and a stop.
  Reference& operator=(const Reference& ref) override;

  int Taille() const { return numeros_elements.Taille(); }
  int Nb_entrees() const override { return Taille(); }
  int NumeroElem(int i) const { return numeros_elements(i); }
  int NumeroFA(int i) const { return numeros_entites(i); }
  int NumeroPti(int i) const { return numeros_points(i); }
  // The tables (valid until the reference changes).
  const Tableau<int>& Tab_Elem() const { return numeros_elements; }
  const Tableau<int>& Tab_FA() const { return numeros_entites; }
  const Tableau<int>& Tab_Pti() const { return numeros_points; }
  bool Contient_PtiAF(int e, int f, int p) const;
  // Item i becomes (e, f, p); i outside 1..Taille() stops the run.
  void Change_num_PtiAF_dans_ref(int i, int e, int f, int p);
  // The three tables replaced; different sizes stop the run.
  void Change_tab_num(const Tableau<int>& t_elements, const Tableau<int>& t_entites,
                      const Tableau<int>& t_points);

  void Supprime_doublons_internes() override;
  void Affiche() const override;
  void Affiche_dans_lis(std::ostream& sort) const override;
  bool LectureReference(UtilLecture& entreePrinc) override;
  void Info_commande_Ref(int nb, UtilLecture* entreePrinc, int cas) override;
  void Lecture_base_info(std::istream& ent, int cas) override;
  void Ecriture_base_info(std::ostream& sort, int cas) const override;

 private:
  Tableau<int> numeros_elements;  // element numbers
  Tableau<int> numeros_entites;   // local face or edge numbers
  Tableau<int> numeros_points;    // integration point numbers on that face or edge
};

#endif
