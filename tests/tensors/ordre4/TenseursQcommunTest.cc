#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "KvTestSupport.h"
#include "tensors/ordre4/Tenseur1BBBB.h"
#include "tensors/ordre4/Tenseur1BBHH.h"
#include "tensors/ordre4/Tenseur1HHBB.h"
#include "tensors/ordre4/Tenseur2BBHH.h"
#include "tensors/ordre4/Tenseur2HHHH.h"
#include "tensors/ordre4/Tenseur3BBBB.h"
#include "tensors/ordre4/Tenseur3BBHH.h"
#include "tensors/ordre4/Tenseur3HHBB.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

// The pure and the mixed tensors of one dimension share one body: the reports of the
// shared members still name each class, with the words of its own.
TEST(TenseursQcommun, SharedMembersNameTheirOwnClass)
{
  Tenseur1HHBB hb(1.);
  Tenseur1BBHH bh(1.);
  Tenseur2BBHH deuxBH(1.);
  Tenseur2HHHH deuxHH(1.);
  Tenseur3HHBB troisHB(1.);
  Tenseur3BBBB troisBB(1.);
  const Tenseur3BBHH autreBH(1.);
  const Tenseur3HHHH autreHH(1.);
  const Tenseur1BBBB unBB(1.);
  const struct {
    std::function<void()> appel;
    std::string texte;
  } cas[] = {
      {[&] { hb.ChangePlus(1, 2, 1, 1, 1.); }, "inexistante !\nTenseur1HHBB::ChangePlus (int i,int j,int k,int l,const double& val) \n"},
      {[&] { bh.ChangePlus(1, 1, 1, 2, 1.); }, "inexistante !\nTenseur1BBHH::ChangePlus (int i,int j,int k,int l,const double& val) \n"},
      {[&] { (void)(bh + autreBH); }, "Tenseur1BBHH::operator + ( etc.."},
      {[&] { deuxBH = autreBH; }, "Tenseur2BBHH::operator = ( etc.."},
      {[&] { deuxHH -= autreHH; }, "Tenseur2HHHH::operator -= ( etc.."},
      {[&] { troisHB.Affectation_trans_dimension(Tenseur3HHBB(), false); (void)(troisHB / 0.); },
       "\n Tenseur3HHBB::operator / ( const double & b) "},
      {[&] { (void)(troisBB + unBB); }, "Tenseur3BBBB::operator + ( etc.."},
  };
  for (const auto& c : cas) KV_EXPECT_STOP(c.appel(), c.texte);
  EXPECT_EQ(hb(1, 1, 1, 1), 1.);
  EXPECT_EQ(deuxBH(1, 2, 1, 2), 1.);
  EXPECT_EQ(troisHB(3, 1, 2, 2), 0.);
  LibereTenseurQ();
}
