/*
 * Adds six output vectors and a bulk modulus to the framework's record of a point. Assignment,
 * commit, roll-back, printing, writing and reading first run the base version and then treat the
 * added data, so the framework's text comes first in the restart file and must be read first. The
 * six vectors are created and released as one group, which lets a single pointer test guard all of
 * them. The modulus exists with or without them and is handled outside that test.
 */
#include "laws/hyper_potentials/SaveResulHyper_externe_W.h"

#include <iostream>
#include <string>

#include "frame/GardePrecision.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"

SaveResulHyper_externe_W::SaveResulHyper_externe_W() = default;

// The flag is also the base's parameter count: 1 gives one parameter entry, while 2 would give
// two.
SaveResulHyper_externe_W::SaveResulHyper_externe_W(int avec_post) : SaveResulHyper_W_gene_3D(avec_post)
{
  if (avec_post != 0)
    Cree_vecteurs();
}

void SaveResulHyper_externe_W::Cree_vecteurs()
{
  // Existing vectors are kept with their values, so calling this again loses nothing.
  if (Avec_vecteurs())
    return;
  // These sizes are the ones Lecture_base_info demands after reading; a change here must be made
  // there too.
  fonction_potentiel.Reset(new Vecteur(9));
  fonction_potentiel_t.Reset(new Vecteur(9));
  invar_B.Reset(new Vecteur(3));
  invar_B_t.Reset(new Vecteur(3));
  invar_J.Reset(new Vecteur(3));
  invar_J_t.Reset(new Vecteur(3));
}

void SaveResulHyper_externe_W::Libere_vecteurs()
{
  // All six go together: releasing only some would leave Avec_vecteurs, which looks at the first
  // alone, giving a wrong answer for the rest.
  for (PtrCopie<Vecteur>* v :
       {&fonction_potentiel, &fonction_potentiel_t, &invar_B, &invar_B_t, &invar_J, &invar_J_t})
    v->Libere();
}

Loi_comp_abstraite::SaveResul& SaveResulHyper_externe_W::operator=(const SaveResul& a)
{
  SaveResulHyper_W_gene_3D::operator=(a);
  // The source must be of this type or derived from it; otherwise the cast throws std::bad_cast.
  const auto& s = dynamic_cast<const SaveResulHyper_externe_W&>(a);
  module_compressibilite = s.module_compressibilite;
  module_compressibilite_t = s.module_compressibilite_t;
  fonction_potentiel = s.fonction_potentiel;
  fonction_potentiel_t = s.fonction_potentiel_t;
  invar_B = s.invar_B;
  invar_B_t = s.invar_B_t;
  invar_J = s.invar_J;
  invar_J_t = s.invar_J_t;
  return *this;
}

void SaveResulHyper_externe_W::TdtversT()
{
  SaveResulHyper_W_gene_3D::TdtversT();
  // Values are copied between existing vectors, so each instant keeps its own storage and a later
  // change at t+dt does not touch t.
  if (Avec_vecteurs())
  {
    *fonction_potentiel_t = *fonction_potentiel;
    *invar_B_t = *invar_B;
    *invar_J_t = *invar_J;
  }
  module_compressibilite_t = module_compressibilite;
}

void SaveResulHyper_externe_W::TversTdt()
{
  SaveResulHyper_W_gene_3D::TversTdt();
  if (Avec_vecteurs())
  {
    *fonction_potentiel = *fonction_potentiel_t;
    *invar_B = *invar_B_t;
    *invar_J = *invar_J_t;
  }
  // Restored even without vectors, because the modulus is reported in both cases.
  module_compressibilite = module_compressibilite_t;
}

void SaveResulHyper_externe_W::Affiche() const
{
  SaveResulHyper_W_gene_3D::Affiche();
  std::cout << "\n dat_Hyper_externe_W: ";
  if (Avec_vecteurs())
    std::cout << "\n fonction_potentiel " << *fonction_potentiel << "\n invar_B " << *invar_B << " invar_J "
              << *invar_J;
  std::cout << " module_compressibilite " << module_compressibilite << " ";
}

void SaveResulHyper_externe_W::Ecriture_base_info(std::ostream& sort, int cas)
{
  SaveResulHyper_W_gene_3D::Ecriture_base_info(sort, cas);
  // The guard in the base call ended when that call returned, so this part needs its own.
  GardePrecision garde(sort, ParaGlob::NbdigdoCA());
  sort << "\n dat_Hyper_externe_W: ";
  if (Avec_vecteurs())
    sort << " 1 \n fonction_potentiel " << *fonction_potentiel << "\n invar_B " << *invar_B << " invar_J "
         << *invar_J;
  else
    sort << " 0 ";
  sort << " module_compressibilite " << module_compressibilite;
}

void SaveResulHyper_externe_W::Lecture_base_info(std::istream& ent, int cas)
{
  SaveResulHyper_W_gene_3D::Lecture_base_info(ent, cas);
  const char* const lieu = "\n SaveResulHyper_externe_W::Lecture_base_info(... ";
  std::string mot;
  int avec = 0;
  ent >> mot >> avec;
  // The stream state is tested along with the keyword, so a missing or unreadable flag is not
  // taken for 0.
  KV_VERIF(!ent.fail() && mot == "dat_Hyper_externe_W:",
           "\n erreur en lecture des donnees de la loi Hyper_externe_W, on attendait dat_Hyper_externe_W: "
               << " et on a lu " << mot << lieu);
  if (avec != 0)
  {
    // The vectors must exist before the next line dereferences them; a record built without output
    // gets them here.
    Cree_vecteurs();
    // Each label is read into mot and dropped, so the values are recognised by their order alone,
    // which must match the writer's.
    ent >> mot >> *fonction_potentiel >> mot >> *invar_B >> mot >> *invar_J;
    // sizes come from the stream: the record must hold what the law writes
    KV_VERIF(!ent.fail() && fonction_potentiel->Taille() == 9 && invar_B->Taille() == 3 && invar_J->Taille() == 3,
             "\n erreur en lecture des donnees de la loi Hyper_externe_W, tailles des vecteurs incorrectes "
                 << lieu);
    *fonction_potentiel_t = *fonction_potentiel;
    *invar_B_t = *invar_B;
    *invar_J_t = *invar_J;
  }
  else
    Libere_vecteurs();
  ent >> mot >> module_compressibilite;
  KV_VERIF(!ent.fail(), "\n erreur en lecture du module de compressibilite de la loi Hyper_externe_W " << lieu);
  // Only the t+dt value is in the text, so both instants restart from it.
  module_compressibilite_t = module_compressibilite;
}
