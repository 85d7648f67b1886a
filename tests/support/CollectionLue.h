#ifndef COLLECTIONLUE_H
#define COLLECTIONLUE_H

// The mesh collection of a command file read in a temporary directory, with the function
// section that may follow the meshes, and the requests of integrals and statistics as
// the command file gives them (optional mesh name, reference, kind, quantity).

#include <memory>
#include <string>
#include <vector>

#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "blocks/Bloc.h"
#include "blocks/BlocDdlLim.h"
#include "containers/Tableau.h"
#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "mesh/LesMaillages.h"
#include "nodes/LesReferences.h"

namespace kvtest {

struct CollectionLue
{
  ParaGlob para{3};
  // The program builds a prototype of the kind before any mesh.
  std::unique_ptr<Element> prototype{Element::Choix_element(0, 0, HEXAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, "")};
  RepertoireTemporaire rep;
  LesReferences refs;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  std::unique_ptr<UtilLecture> lec;
  std::unique_ptr<LesMaillages> mails;

  // Writes calc.info with info (meshes, then an optional "les_fonctions_nD" section, then
  // a closing keyword), reads the meshes and the functions.
  void Lit(const std::string& info)
  {
    RepertoireTemporaire::Ecrire("calc.info", info);
    lec = Lecteur("calc");
    CaptureCout([&] {
      lec->OuvrirFichier();
      lec->NouvelleDonnee();
      mails = std::make_unique<LesMaillages>(lec.get(), &para, &refs);
      mails->LectureLesMaillages();
      fonctions.Lecture(*lec);
    });
  }
  LesMaillages& M() { return *mails; }
};

// One request: mesh name (empty: none), reference, kind ("un_ddl_etendu_" or
// "une_fonction_nD_"), quantity name.
struct Requete
{
  std::string maillage, reference, genre, grandeur;
};

inline Tableau<BlocDdlLim<BlocGen_3_0> > Requetes(const std::vector<Requete>& liste)
{
  Tableau<BlocDdlLim<BlocGen_3_0> > t(static_cast<int>(liste.size()));
  for (std::size_t i = 0; i < liste.size(); ++i)
  {
    BlocGen_3_0 b;
    b.Change_nom(1, liste[i].reference);
    b.Change_nom(2, liste[i].genre);
    b.Change_nom(3, liste[i].grandeur);
    t(static_cast<int>(i) + 1) =
        BlocDdlLim<BlocGen_3_0>(liste[i].maillage.empty() ? nullptr : &liste[i].maillage, b);
  }
  return t;
}

// The vector published under nom (empty when nothing is published or it is no vector).
inline std::vector<double> Publie(ParaGlob& para, const std::string& nom)
{
  std::vector<double> v;
  const TypeQuelconque* q = para.GrandeurGlobal(nom);
  if (q == nullptr || q->Const_Grandeur_pointee() == nullptr)
    return v;
  for (int i = 1; i <= q->NbMaxiNumeroOrdre(); ++i) v.push_back(q->GrandeurNumOrdre(i));
  return v;
}

}  // namespace kvtest

#endif
