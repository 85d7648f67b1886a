#include "laws/orthotropic/RepereAnisotrope.h"

#include <iostream>
#include <string>

#include "Resolin/Mat_pleine.h"
#include "blocks/Bloc.h"
#include "frame/Verif.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/MathUtil2.h"

RepereAnisotrope::RepereAnisotrope() : Op_H(3, 3), Op_H_t(3, 3) {}

bool RepereAnisotrope::Complete(const BlocGen& bloc, const Tableau<Coordonnee>& vecteurs, const std::string& nom,
                                int type_transport)
{
  if (bloc.DimNom() < 2 || bloc.Nom(1) != "repere_anisotropie_" || bloc.Nom(2) != nom)
    return false;
  const int n = vecteurs.Taille();
  if (type_transport == 0)
  {
    O_B.Libere();
    O_H.Reset(new BaseH(3, 3, 0.));
    for (int a = 1; a <= 3 && a <= n; ++a)
      for (int k = 1; k <= 3 && k <= vecteurs(a).Dimension(); ++k) O_H->CoordoH(a)(k) = vecteurs(a)(k);
  }
  else
  {
    O_H.Libere();
    O_B.Reset(new BaseB(3, 3, 0.));
    for (int a = 1; a <= 3 && a <= n; ++a)
      for (int k = 1; k <= 3 && k <= vecteurs(a).Dimension(); ++k) O_B->CoordoB(a)(k) = vecteurs(a)(k);
  }
  return true;
}

void RepereAnisotrope::ChBase(const Mat_pleine& beta, const Mat_pleine& gamma)
{
  if (O_B)
    for (int a = 1; a <= O_B->NbVecteur(); ++a)
    {
      const CoordonneeB v(O_B->CoordoB(a));
      MathUtil2::ChBase(v, beta, O_B->CoordoB(a));
    }
  if (O_H)
    for (int a = 1; a <= O_H->NbVecteur(); ++a)
    {
      const CoordonneeH v(O_H->CoordoH(a));
      MathUtil2::ChBase(v, gamma, O_H->CoordoH(a));
    }
  for (int a = 1; a <= Op_H_t.NbVecteur(); ++a)
  {
    const CoordonneeH v(Op_H_t.CoordoH(a));
    MathUtil2::ChBase(v, gamma, Op_H_t.CoordoH(a));
  }
}

void RepereAnisotrope::Ecriture(std::ostream& sort, int cas) const
{
  if (cas == 1)
  {
    if (O_B)
      sort << " O_B: " << *O_B;
    else if (O_H)
      sort << " O_H: " << *O_H;
  }
  sort << " Op_H_t: " << Op_H_t << " ";
}

void RepereAnisotrope::Lecture(std::istream& ent, int cas, const char* classe)
{
  std::string mot;
  ent >> mot;
  if (cas == 1 && mot == "O_B:")
  {
    O_H.Libere();
    if (!O_B)
      O_B.Reset(new BaseB(3, 3, 0.));
    ent >> *O_B >> mot;
  }
  else if (cas == 1 && mot == "O_H:")
  {
    O_B.Libere();
    if (!O_H)
      O_H.Reset(new BaseH(3, 3, 0.));
    ent >> *O_H >> mot;
  }
  KV_VERIF(mot == "Op_H_t:", "\nErreur : on attendait le mot cle: Op_H_t: "
                                 << " et on a lue " << mot << " " << classe << "::Lecture_base_info\n");
  ent >> Op_H_t;
  if (cas == 1)
    Op_H = Op_H_t;
}

void RepereAnisotrope::Affiche() const
{
  if (O_B)
  {
    std::cout << "\n O_B= ";
    O_B->Affiche();
  }
  if (O_H)
  {
    std::cout << "\n O_H= ";
    O_H->Affiche();
  }
  std::cout << "\n Op_H= ";
  Op_H.Affiche();
}
