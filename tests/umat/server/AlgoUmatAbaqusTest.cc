// The calculation umat_abaqus as the framework builds it: the factory, the copy and its
// refusal of another type, the update that is not available. The service itself is run
// end to end by the case umat_serveur.

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>

#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "algorithms/umat/AlgoUmatAbaqus.h"
#include "enums/EnumSousTypeCalcul.h"

namespace {

const std::list<EnumSousTypeCalcul> kAucunSousType;
const std::list<bool> kAucunDrapeau;

// A command file of one point element, read up to the calculation's parameters.
struct Service
{
  Calcul c;
  Service()
  {
    RepertoireTemporaire::Ecrire("pts.kor", "nom_maillage PTS\nnoeuds\n 0 NOEUDS\nelements\n 1 ELEMENTS\n"
                                            " 1 POINT CONSTANT\n");
    c.Prepare("< pts.kor\numat_abaqus\n\ncontrole\n\nresultats\nfin_du_fichier\n");
  }
  Algori* Nouveau(EnumTypeCalcul type)
  {
    Algori* a = nullptr;
    kvtest::CaptureCout([&] { a = Algori::New_Agori(type, true, kAucunSousType, kAucunDrapeau, *c.lec); });
    return a;
  }
};

TEST(AlgoUmatAbaqus, FactoryAndCopy)
{
  Service s;
  std::unique_ptr<Algori> a(s.Nouveau(umat_abaqus));
  ASSERT_NE(dynamic_cast<AlgoUmatAbaqus*>(a.get()), nullptr);
  EXPECT_EQ(a->TypeDeCalcul(), umat_abaqus);
  std::unique_ptr<Algori> copie(a->New_idem(a.get()));
  ASSERT_NE(dynamic_cast<AlgoUmatAbaqus*>(copie.get()), nullptr);
  EXPECT_EQ(copie->TypeDeCalcul(), umat_abaqus);
}

TEST(AlgoUmatAbaqus, RefusalsOfTheCopyAndOfTheUpdate)
{
  Service s;
  std::unique_ptr<Algori> a(s.Nouveau(umat_abaqus));
  std::unique_ptr<Algori> autre(s.Nouveau(informations));
  KV_EXPECT_STOP(delete a->New_idem(autre.get()),
                 "\n *** erreur lors de la creation par copie d'un algo UMAT_ABAQUS  l'algo passe en parametre est "
                 "en fait : informations arret !! ");
  KV_EXPECT_STOP(a->MiseAJourAlgo(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr),
                 "\n MiseAJourAlgo(.. pas encore operationnelle ");
}

}  // namespace
