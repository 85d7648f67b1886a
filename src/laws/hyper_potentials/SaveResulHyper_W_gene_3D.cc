// The record of one point of a W-potential hyperelastic law: stored potential and
// parameters, their commit and roll-back, restart record and map of outputs.

#include "laws/hyper_potentials/SaveResulHyper_W_gene_3D.h"

#include <iostream>
#include <string>

#include "frame/ConstMath.h"
#include "frame/GardePrecision.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"

SaveResulHyper_W_gene_3D::SaveResulHyper_W_gene_3D()
{
  Mise_a_jour_map_type_quelconque();
}

// With n = 0 both pairs of pointers stay null, and later calls read that as "no output kept at
// this point".
SaveResulHyper_W_gene_3D::SaveResulHyper_W_gene_3D(int n)
{
  if (n != 0)
  {
    Cree_potentiel();
    Cree_para(n);
  }
  // The map is still empty here, so the loop does nothing. Inside a constructor the virtual call
  // runs this class's version, even when a derived record is being built.
  Mise_a_jour_map_type_quelconque();
}

SaveResulHyper_W_gene_3D::SaveResulHyper_W_gene_3D(const SaveResulHyper_W_gene_3D& a)
    : Loi_comp_abstraite::SaveResul(a),
      map_type_quelconque(a.map_type_quelconque),
      para_loi(a.para_loi),
      para_loi_t(a.para_loi_t),
      invP(a.invP),
      invP_t(a.invP_t)
{
  // The copied entries are recomputed from the potential and parameters just copied, so the new
  // map agrees with its own record.
  Mise_a_jour_map_type_quelconque();
}

Loi_comp_abstraite::SaveResul& SaveResulHyper_W_gene_3D::operator=(const SaveResul& a)
{
  // The reference cast throws std::bad_cast if a is another kind of record, before any member has
  // changed.
  const SaveResulHyper_W_gene_3D& s = dynamic_cast<const SaveResulHyper_W_gene_3D&>(a);
  if (this == &s)
    return *this;
  map_type_quelconque = s.map_type_quelconque;
  invP = s.invP;
  invP_t = s.invP_t;
  para_loi = s.para_loi;
  para_loi_t = s.para_loi_t;
  return *this;
}

void SaveResulHyper_W_gene_3D::Cree_potentiel()
{
  invP.Cree();
  invP_t.Cree();
}

void SaveResulHyper_W_gene_3D::Supprime_potentiel()
{
  invP.Reset();
  invP_t.Reset();
}

void SaveResulHyper_W_gene_3D::Cree_para(int n)
{
  // Vectors that already hold entries are kept whatever n is: calling with 5 on a record of 3
  // leaves 3. An empty vector, or a missing vector of t, leads to a new pair.
  if (para_loi && para_loi->Taille() != 0 && para_loi_t)
    return;
  para_loi.Reset(new Vecteur(n, -ConstMath::trespetit));
  para_loi_t.Reset(new Vecteur(n, -ConstMath::trespetit));
}

void SaveResulHyper_W_gene_3D::Supprime_para()
{
  para_loi.Reset();
  para_loi_t.Reset();
}

void SaveResulHyper_W_gene_3D::TdtversT()
{
  // Testing the t+dt pointer is enough because both instants are created and deleted together. The
  // assignment copies values, not pointers, so the two instants stay separate objects.
  if (invP)
    *invP_t = *invP;
  if (para_loi)
    *para_loi_t = *para_loi;
  // The commit leaves the t+dt values alone; this call brings into the map what was computed since
  // its last refresh.
  Mise_a_jour_map_type_quelconque();
}

void SaveResulHyper_W_gene_3D::TversTdt()
{
  if (invP)
    *invP = *invP_t;
  if (para_loi)
    *para_loi = *para_loi_t;
  // The t+dt values have just gone back to those of t; without this call the map would still show
  // the abandoned ones.
  Mise_a_jour_map_type_quelconque();
}

void SaveResulHyper_W_gene_3D::Ecriture_base_info(std::ostream& sort, int)
{
  GardePrecision precision(sort, ParaGlob::NbdigdoCA());
  sort << "\n dat_sp_hyperelas: ";
  // The flag tells the reader whether a potential follows: a value of 2.5 gives " 1  potent= 2.5
  // ".
  if (invP)
    sort << " 1 " << *invP;
  else
    sort << " 0  ";
  // The size goes ahead of the vector so that the reader can check it and allocate before reading
  // any entry.
  if (!para_loi)
    sort << " sans_para ";
  else
    sort << " avec_para_taille= " << para_loi->Taille() << " " << *para_loi;
}

void SaveResulHyper_W_gene_3D::Lecture_base_info(std::istream& ent, int)
{
  std::string mot;
  int avec = 0;
  ent >> mot >> avec;
  if (mot != "dat_sp_hyperelas:")
  {
    std::cout << "\n erreur dans la lecture des donnees specifiques hyperelastiques, on ne trouve pas le mot cle: "
                 "dat_sp_hyperelas: "
              << "\n  Hyper_W_gene_3D::SaveResulHyper_W_gene_3D::Lecture_base_info (... ";
    Sortie(1);
  }
  // A flag other than 1 drops the stored potential, so a record that had one ends up like the
  // record that was written.
  if (avec == 1)
  {
    Cree_potentiel();
    ent >> *invP;
    *invP_t = *invP;
  }
  else
    Supprime_potentiel();
  ent >> mot;
  if (mot == "sans_para")
    Supprime_para();
  else if (mot == "avec_para_taille=")
  {
    // If the stream has already failed, n keeps -1. If the next word is not a number, n becomes 0,
    // which is a valid size, so only the test on ent catches that case.
    int n = -1;
    ent >> n;
    // a size the record cannot hold (or that differs from the record's own) is refused
    // before anything is sized with it
    const bool taille_ok = ent && n >= 0 && n <= Taille_maxi_para &&
                           !(para_loi && para_loi->Taille() != 0 && para_loi->Taille() != n);
    if (!taille_ok)
    {
      std::cout << "\n erreur dans la lecture des donnees specifiques hyperelastiques, taille des parametres "
                << n << " incorrecte "
                << "\n  Hyper_W_gene_3D::SaveResulHyper_W_gene_3D::Lecture_base_info (... ";
      Sortie(1);
    }
    // A non-empty vector of another size was refused above, so new vectors are made only when the
    // pair is absent or empty.
    if (!para_loi || para_loi->Taille() != n)
    {
      para_loi.Reset(new Vecteur(n));
      para_loi_t.Reset(new Vecteur(n));
    }
    ent >> *para_loi;
    // The size is tested again after the read, so that a vector whose length differs from the
    // announced n is not copied into t.
    if (para_loi->Taille() != n)
    {
      std::cout << "\n erreur dans la lecture des donnees specifiques hyperelastiques, taille des parametres "
                << para_loi->Taille() << " incorrecte "
                << "\n  Hyper_W_gene_3D::SaveResulHyper_W_gene_3D::Lecture_base_info (... ";
      Sortie(1);
    }
    *para_loi_t = *para_loi;
  }
  Mise_a_jour_map_type_quelconque();
}

void SaveResulHyper_W_gene_3D::Affiche() const
{
  std::cout << "\n data specifiques hyperelastiques : ";
  if (invP)
    std::cout << *invP;
  if (!para_loi)
    std::cout << " sans_para ";
  else
    std::cout << " avec_para " << *para_loi;
}

void SaveResulHyper_W_gene_3D::Mise_a_jour_map_type_quelconque()
{
  // Only values change here: the set of keys is left as it was filled from outside, and an empty
  // map is accepted.
  for (auto& entree : map_type_quelconque)
  {
    switch (entree.first)
    {
      case PARA_LOI_TYPE_MOONEY:
      {
        auto* g = dynamic_cast<Grandeur_Vecteur*>(entree.second.Grandeur_pointee());
        // This leaves the switch, not the loop: an entry whose container is not a vector keeps its
        // value and the next entry is handled.
        if (g == nullptr)
          break;
        // v refers to the container inside the map, so assigning to it updates the entry itself.
        Vecteur& v = g->ConteneurVecteur();
        if (para_loi)
          v = *para_loi;
        else
          v.Zero();
        break;
      }
      case POTENTIEL:
      {
        auto* g = dynamic_cast<Grandeur_scalaire_double*>(entree.second.Grandeur_pointee());
        if (g != nullptr)
          *g->ConteneurDouble() = invP ? invP->potentiel : 0.;
        break;
      }
      // Copying, committing, rolling back and reading also refresh the map, so an unsupported key
      // stops the run at the first of these.
      default:
        std::cout << "\n *** erreur on demande l'acces  a : " << NomTypeQuelconque(entree.first)
                  << " or celui-ci n'est pas dispo pour la loi ";
        Affiche();
        std::cout << " revoir la mise en donnees ! " << std::endl;
        Sortie(1);
    }
  }
}

std::ostream& operator<<(std::ostream& sort, const SaveResulHyper_W_gene_3D::Invariantpost3D& p)
{
  // The label must stay a single word without spaces, since the reader skips exactly one word
  // before the value.
  sort << " potent= " << p.potentiel << " ";
  return sort;
}

std::istream& operator>>(std::istream& ent, SaveResulHyper_W_gene_3D::Invariantpost3D& p)
{
  std::string mot;
  ent >> mot >> p.potentiel;
  return ent;
}
