/*
 * Keeps the material frame of an integration point: it is attached from a geometry block,
 * re-expressed in another basis, saved and read back. Complete and Lecture fill the initial frame
 * in one of two owned storages and release the other, so the pointer that is set tells the kind of
 * transport. ChBase and Ecriture work on the carried frame at t; Op_H receives the changed or
 * reread values through TversTdt or a full read.
 */
#include "laws/orthotropic/RepereAnisotrope.h"

#include <iostream>
#include <string>

#include "Resolin/Mat_pleine.h"
#include "blocks/Bloc.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/MathUtil2.h"

RepereAnisotrope::RepereAnisotrope(int nb_vecteurs) : Op_H(nb_vecteurs, nb_vecteurs), Op_H_t(nb_vecteurs, nb_vecteurs) {}

bool RepereAnisotrope::Complete(const BlocGen& bloc, const Tableau<Coordonnee>& vecteurs, const std::string& nom,
                                int type_transport)
{
  if (bloc.DimNom() < 2 || bloc.Nom(1) != "repere_anisotropie_" || bloc.Nom(2) != nom)
    return false;
  const int n = vecteurs.Taille();
  const int nb = Op_H.NbVecteur();
  // A frame of 3 vectors has 3 components whatever the problem; one of 2 vectors lies in a surface
  // and takes 3 components in a 3D problem, 2 in a 2D one.
  const int dim = (nb == 3) ? 3 : ParaGlob::Dimension();
  if (type_transport == 0)
  {
    O_B.Libere();
    O_H.Reset(new BaseH(dim, nb, 0.));
    // Both counts bound the loop, so surplus input is ignored and missing components keep the 0
    // set at creation: with nb = 2 and three vectors given, the third is dropped.
    for (int a = 1; a <= nb && a <= n; ++a)
      for (int k = 1; k <= dim && k <= vecteurs(a).Dimension(); ++k) O_H->CoordoH(a)(k) = vecteurs(a)(k);
  }
  else
  {
    O_H.Libere();
    O_B.Reset(new BaseB(dim, nb, 0.));
    for (int a = 1; a <= nb && a <= n; ++a)
      for (int k = 1; k <= dim && k <= vecteurs(a).Dimension(); ++k) O_B->CoordoB(a)(k) = vecteurs(a)(k);
  }
  return true;
}

void RepereAnisotrope::ChBase(const Mat_pleine& beta, const Mat_pleine& gamma)
{
  // absolute vectors of a surface frame in 3D do not follow a change of the surface basis
  if (O_B && O_B->Dimension() == beta.Nb_colonne())
    for (int a = 1; a <= O_B->NbVecteur(); ++a)
    {
      // The copy is needed because the result is written into the very vector that is being
      // transformed.
      const CoordonneeB v(O_B->CoordoB(a));
      MathUtil2::ChBase(v, beta, O_B->CoordoB(a));
    }
  if (O_H && O_H->Dimension() == gamma.Nb_colonne())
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
    // The second extraction moves on to the next label, so the check below finds Op_H_t: whether
    // or not an initial frame came first.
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
  // A full record restores both times to the same frame; an incremental one leaves Op_H as it was
  // until TversTdt.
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
