#ifndef INCREMENT_VRML_H
#define INCREMENT_VRML_H

// Order choosing the saved increments to draw (command "cni"); active from its
// construction, draws nothing, its manager reads its list.

#include <list>

#include "output/OrdreVisu.h"

class Increment_vrml : public OrdreVisu
{
 public:
  Increment_vrml();
  Increment_vrml(const Increment_vrml&) = default;
  Increment_vrml& operator=(const Increment_vrml&) = default;
  ~Increment_vrml() override = default;

  void ExeOrdre(ParaGlob*, const Tableau<int>&, LesMaillages*, bool, LesReferences*, LesLoisDeComp*,
                DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*, UtilLecture&, EnumTypeIncre,
                int, bool, const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&) override
  {
  }
  // Console dialogue over the increments to draw among the available ones; ends with the
  // list sorted without repeats and the order active. A zero step in the stepped interval
  // is taken as 1.
  void ChoixOrdre() override;
  // Reads the block "debut_list_increment" ... "fin_list_increment" when the current
  // record opens it. Numbers that are not available increments are dropped with a
  // message; a block without its end keyword leaves the previous list.
  void Lecture_parametres_OrdreVisu(UtilLecture& entreePrinc) override;
  const char* Mot_debut_CVisu() const override;
  void Ecriture_parametres_OrdreVisu(UtilLecture& entreePrinc) override;

  // Keeps a pointer to the manager's list of the increments of the restart file (which
  // outlives the order).
  void Init_list_inc(std::list<int>& disponibles) { list_incre = &disponibles; }
  // Increments to draw; the managers keep a pointer to this very list.
  const std::list<int>& List_choisit() const { return list_choisit; }
  void Impos_list(const std::list<int>& liste) { list_choisit = liste; }
  // The increment 0, then the last available one when it is not 0.
  void Init_list_inc_DebuEtFin();

 private:
  std::list<int>* list_incre = nullptr;  // available increments, file order; not owned
  std::list<int> list_choisit{0};        // increments to draw
};

#endif
