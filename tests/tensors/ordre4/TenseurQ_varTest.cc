/*
 * Checks the plumbing shared by the eight variances of fourth-order tensors: error headers, chains
 * of temporaries and factories. A small traits struct per variance feeds the typed tests, which
 * run the same body on each fake tensor and its chain. The chains are static state shared by the
 * whole program, so the tests that count links release them first. Objects handed to a chain
 * belong to it until Libere, whereas those built by the factories belong to the caller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>
#include <type_traits>

#include "FauxTenseurQ.h"
#include "KvTestSupport.h"
#include "tensors/ordre4/NevezTenseurQ.h"
#include "tensors/ordre4/TenseurQ.h"

// The eight abstract variances written once: each keeps its own Message header and its
// own chain of temporaries.

namespace tenseurq_var {
using namespace kvtest;

// Five variances print this header, which doesn't name them, while HHHH, BBBB and HHBB insert
// their letters before the stars.
const char* const sans_variance = " \n erreur de calcul sur les tenseurs ***** ";

// Ties a variance to its concrete fake, its chain and its expected header. A further variance
// needs such a struct and an entry in LesVariancesQ, or the typed tests don't run on it.
struct CasHHHH { using Faux = FauxHHHH; using Maillons = LesMaillonsHHHH; static std::string Entete() { return " \n erreur de calcul sur les tenseurs HHHH ***** "; } };
struct CasBBBB { using Faux = FauxBBBB; using Maillons = LesMaillonsBBBB; static std::string Entete() { return " \n erreur de calcul sur les tenseurs BBBB ***** "; } };
struct CasHHBB { using Faux = FauxHHBB; using Maillons = LesMaillonsHHBB; static std::string Entete() { return " \n erreur de calcul sur les tenseurs HHBB ***** "; } };
struct CasBBHH { using Faux = FauxBBHH; using Maillons = LesMaillonsBBHH; static std::string Entete() { return sans_variance; } };
struct CasHBHB { using Faux = FauxHBHB; using Maillons = LesMaillonsHBHB; static std::string Entete() { return sans_variance; } };
struct CasBHBH { using Faux = FauxBHBH; using Maillons = LesMaillonsBHBH; static std::string Entete() { return sans_variance; } };
struct CasHBBH { using Faux = FauxHBBH; using Maillons = LesMaillonsHBBH; static std::string Entete() { return sans_variance; } };
struct CasBHHB { using Faux = FauxBHHB; using Maillons = LesMaillonsBHHB; static std::string Entete() { return sans_variance; } };

template <class C>
class VariancesQ : public ::testing::Test
{
};
using LesVariancesQ = ::testing::Types<CasHHHH, CasBBBB, CasHHBB, CasBBHH, CasHBHB, CasBHBH, CasHBBH, CasBHHB>;
TYPED_TEST_SUITE(VariancesQ, LesVariancesQ);

TYPED_TEST(VariancesQ, MessageStopsWithTheHeaderOfItsVariance)
{
  // The number in the text is the argument of Message, 7, and not the type code 33 of the tensor.
  const typename TypeParam::Faux a(33, 3);
  KV_EXPECT_STOP(a.Message(7, "texte"), TypeParam::Entete() + " dimension de l'argument = 7\ntexte");
}

TYPED_TEST(VariancesQ, ItsChainOwnsItsTemporariesUntilRelease)
{
  using M = typename TypeParam::Maillons;
  // Starts from empty chains, as the counts below are absolute and the sum over the eight chains
  // must be exactly 2.
  LibereTenseurQ();
  const auto* premier = new typename TypeParam::Faux(33, 3);
  const auto* second = new typename TypeParam::Faux(30, 3);
  // The chain takes ownership of the pointer, so the test must not delete it. New links go in
  // front: after these two calls the head holds second and its precedent holds premier.
  M::NouveauMaillon(premier);
  M::NouveauMaillon(second);
  EXPECT_EQ(M::NbMaillon(), 2);
  ASSERT_NE(M::maille, nullptr);
  EXPECT_EQ(M::maille->tenseur, second);
  ASSERT_NE(M::maille->precedent, nullptr);
  EXPECT_EQ(M::maille->precedent->tenseur, premier);
  EXPECT_EQ(M::maille->precedent->precedent, nullptr);
  // the other chains stay empty
  EXPECT_EQ(LesMaillonsHHHH::NbMaillon() + LesMaillonsBBBB::NbMaillon() + LesMaillonsHHBB::NbMaillon() +
                LesMaillonsBBHH::NbMaillon() + LesMaillonsHBHB::NbMaillon() + LesMaillonsBHBH::NbMaillon() +
                LesMaillonsHBBH::NbMaillon() + LesMaillonsBHHB::NbMaillon(),
            2);
  M::Libere();  // deletes both (the leak check would see them otherwise)
  EXPECT_EQ(M::NbMaillon(), 0);
  EXPECT_EQ(M::maille, nullptr);
  M::Libere();  // an empty chain: nothing to do
  EXPECT_EQ(M::NbMaillon(), 0);
}

// The factories of HHHH, BBBB, HHBB and BBHH: every code they know, built then copied,
// and the refusal of a code they do not know, by code and by copy.
template <class Q, class Faux>
void VerifieFabrique(Q* (*parCode)(int, double), Q* (*parCopie)(const Q&), const std::vector<int>& codes,
                     const char* variance)
{
  for (const int code : codes) {
    // The factory hands over an object that the caller must delete, hence the unique_ptr.
    std::unique_ptr<Q> A(parCode(code, 2.));
    EXPECT_EQ(A->Dimension(), code) << variance;
    EXPECT_EQ((*A)(1, 1, 1, 1), 2.) << variance << code;
    // Changing one component before the copy makes it differ from the fill value, so a copy
    // rebuilt from the code and the value 2 would fail the comparison.
    A->Change(1, 1, 1, 1, 3.);
    std::unique_ptr<Q> B(parCopie(*A));
    EXPECT_EQ(B->Dimension(), code) << variance;
    // Distinct storage is required, otherwise a change to one tensor would show in the other.
    EXPECT_NE(B->t, A->t);
    EXPECT_EQ(*B == *A, 1) << variance << code;
  }
  const std::string texte = std::string(" erreur d'allocation de nouveau tenseur") + variance + " \n";
  KV_EXPECT_STOP(parCode(20, 0.), texte);
  // The fake has the right variance but the unknown code 20, so the refusal by copy must come from
  // the code the tensor reports.
  const Faux inconnu(20, 2);
  KV_EXPECT_STOP(parCopie(inconnu), texte);
}

// Each chain's count answers under its variance's own name too.
TEST(VariancesQNoms, LesCompteursGardentLeurNom)
{
  // The counters read here are absolute too, and the fakes created below are deleted by the
  // release at the end.
  LibereTenseurQ();
  LesMaillonsHHHH::NouveauMaillon(new FauxHHHH(33, 3));
  LesMaillonsBHHB::NouveauMaillon(new FauxBHHB(33, 3));
  EXPECT_EQ(LesMaillonsHHHH::nbmailHHHH, 1);
  EXPECT_EQ(LesMaillonsBHHB::nbmailBHHB, 1);
  EXPECT_EQ(LesMaillonsBBBB::nbmailBBBB + LesMaillonsHHBB::nbmailHHBB + LesMaillonsBBHH::nbmailBBHH +
                LesMaillonsHBHB::nbmailHBHB + LesMaillonsBHBH::nbmailBHBH + LesMaillonsHBBH::nbmailHBBH,
            0);
  LibereTenseurQ();
  EXPECT_EQ(LesMaillonsHHHH::nbmailHHHH, 0);
}

TEST(FabriquesQ, EveryKnownCodeBuiltAndCopiedTheOthersRefused)
{
  // The second list lacks 106, 206 and 306, which the HHBB and BBHH factories aren't expected to
  // build. The last check of this test confirms it for HHBB with 306.
  const std::vector<int> tous{11, 22, 33, 30, 106, 206, 306}, sans_symetrie_majeure{11, 22, 33, 30};
  // The same overloaded name is passed twice. The type of each function pointer parameter selects
  // the overload, by code or by copy.
  VerifieFabrique<TenseurHHHH, FauxHHHH>(NevezTenseurHHHH, NevezTenseurHHHH, tous, "HHHH");
  VerifieFabrique<TenseurBBBB, FauxBBBB>(NevezTenseurBBBB, NevezTenseurBBBB, tous, "BBBB");
  VerifieFabrique<TenseurHHBB, FauxHHBB>(NevezTenseurHHBB, NevezTenseurHHBB, sans_symetrie_majeure, "HHBB");
  VerifieFabrique<TenseurBBHH, FauxBBHH>(NevezTenseurBBHH, NevezTenseurBBHH, sans_symetrie_majeure, "BBHH");
  KV_EXPECT_STOP(NevezTenseurHHBB(306, 0.), " erreur d'allocation de nouveau tenseurHHBB \n");
}

// The twins stay abstract classes of their own, on ObjetRecycle.
static_assert(std::is_abstract_v<TenseurHHHH> && std::is_abstract_v<TenseurBBBB>);
// These conditions are tested while compiling, so breaking one stops the build before any test
// runs.
static_assert(std::is_abstract_v<TenseurHBBH> && std::is_abstract_v<TenseurBHHB>);
static_assert(std::is_base_of_v<ObjetRecycle, TenseurHHBB> && std::is_base_of_v<ObjetRecycle, PtTenseurBBHH>);
static_assert(!std::is_copy_constructible_v<PtTenseurHBHB> && !std::is_copy_assignable_v<PtTenseurBHBH>);
}  // namespace
