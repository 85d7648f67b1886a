#ifndef IMPLINONDYNACONT_H
#define IMPLINONDYNACONT_H

// Static implicit calculation with contact: load increments solved by Newton iterations,
// the contact set searched again after each converged increment; an increment that finds
// new contacts is computed again with them before it is committed.

#include <iosfwd>
#include <list>

#include "algorithms/Algori.h"
#include "geometry/Vecteur.h"

class ImpliNonDynaCont : public Algori
{
 public:
  // Stops the run (the base's default constructor).
  ImpliNonDynaCont();
  ImpliNonDynaCont(const bool avec_typeDeCalcul, const std::list<EnumSousTypeCalcul>& soustype,
                   const std::list<bool>& avec_soustypeDeCalcul, UtilLecture& entreePrinc);
  // The base is copied; the vectors start empty.
  ImpliNonDynaCont(const ImpliNonDynaCont& algo);
  ImpliNonDynaCont& operator=(const ImpliNonDynaCont&) = delete;
  ~ImpliNonDynaCont() override;

  Algori* New_idem(const Algori* algo) const override;
  void Execution(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  // As a sub-algorithm of a combined calculation this class computes nothing.
  void InitAlgorithme(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                      LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override
  {
  }
  // Not available: message and Sortie(1).
  void MiseAJourAlgo(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                     LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override;
  void CalEquilibre(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                    LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*,
                    Tableau<Fonction_nD*>*) override
  {
  }
  void FinCalcul(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*, VariablesExporter*,
                 LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*) override
  {
  }
  void SchemaXML_Algori(std::ofstream&, const Enum_IO_XML) const override {}
  // No parameter of its own in the restart file.
  void Ecrit_Base_info_Parametre(std::ostream&, const int&) override {}
  void Lecture_Base_info_Parametre(std::istream&, const int&, bool) override {}
  void Info_commande_parametres(UtilLecture& entreePrinc) override { Info_com_parametres(entreePrinc); }

  // The whole calculation: set-up, increments with their Newton iterations and contact
  // re-analyses, end.
  void Calcul_Equilibre(ParaGlob*, LesMaillages*, LesReferences*, LesCourbes1D*, LesFonctions_nD*,
                        VariablesExporter*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*, LesContacts*,
                        Resultats*);

 protected:
  Vecteur vglobin;   // internal forces of the iteration
  Vecteur vglobex;   // external loads of the iteration
  Vecteur vglobaal;  // vglobex + vglobin, then the correction after the solve
  Vecteur vcontact;  // penalty contact forces of the iteration (contact types 2 and 4)
  int nb_reanalyses = 0;  // passes of the last increment that were re-analyses
  Vecteur delta_X_sur_dt;  // position change of the last committed increment / dt
  Vecteur* Variation_increment_precedent() override { return &delta_X_sur_dt; }
};

#endif
