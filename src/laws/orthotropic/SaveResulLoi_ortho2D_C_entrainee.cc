/*
 * Manages the point record of the plane-stress orthotropic law, whose frame has two vectors in the
 * surface. Copying, restart and change of basis pass first through the shared frame code, then
 * handle the local strain and stress. What differs from the 3D records is the strict size 2
 * required of the frame read and of the basis matrices, and the thickness strain, which is copied
 * at both times but takes no part in restart or change of basis.
 */
#include "laws/orthotropic/SaveResulLoi_ortho2D_C_entrainee.h"

#include <iostream>
#include <string>

#include "Resolin/Mat_pleine.h"
#include "frame/Verif.h"
#include "laws/orthotropic/Loi_ortho2D_C_entrainee.h"

namespace {

const char* const classe_S2D = "Loi_ortho2D_C_entrainee::SaveResulLoi_ortho2D_C_entrainee";

}  // namespace

Loi_comp_abstraite::SaveResul& SaveResulLoi_ortho2D_C_entrainee::operator=(const SaveResul& a)
{
  const auto* s = dynamic_cast<const SaveResulLoi_ortho2D_C_entrainee*>(&a);
  KV_VERIF(s != nullptr, "\n erreur, on ne peut affecter qu'un SaveResulLoi_ortho2D_C_entrainee "
                             << "\n " << classe_S2D << "::operator=(..");
  if (s != this)
  {
    Copie_repere(*s);
    eps_loc_HH = s->eps_loc_HH;
    sig_loc_HH = s->sig_loc_HH;
    eps33_tdt = s->eps33_tdt;
    eps33_t = s->eps33_t;
  }
  return *this;
}

void SaveResulLoi_ortho2D_C_entrainee::Cree_locaux()
{
  eps_loc_HH.Cree();
  sig_loc_HH.Cree();
  // Seven moduli: three E, three nu and the single in-plane shear modulus G12. Lecture_base_info
  // demands the same number.
  para_loi.Cree(7);
}

void SaveResulLoi_ortho2D_C_entrainee::Supprime_locaux()
{
  eps_loc_HH.Libere();
  sig_loc_HH.Libere();
  para_loi.Libere();
}

void SaveResulLoi_ortho2D_C_entrainee::Ecriture_base_info(std::ostream& sort, int cas)
{
  const std::streamsize ancienne =
      Ecriture_repere(sort, cas, "\n S_Ortho_2D_C  ", classe_S2D, Avec_locaux());
  // Avec_locaux looks at eps_loc_HH alone; sig_loc_HH and para_loi are dereferenced on the
  // strength of it, so the three must exist together.
  if (Avec_locaux())
  {
    sort << "\n eps_loc_HH: ";
    eps_loc_HH->Ecriture(sort);
    sort << "\n sig_loc_HH: ";
    sig_loc_HH->Ecriture(sort);
    Ecriture_para_loi(sort);
  }
  sort.precision(ancienne);
}

void SaveResulLoi_ortho2D_C_entrainee::Lecture_base_info(std::istream& ent, int cas)
{
  Lecture_repere(ent, cas, "S_Ortho_2D_C", classe_S2D);
  // Tested after the read, on what the stream delivered: a record holding a frame of 3 vectors
  // stops here, before any local tensor is read.
  KV_VERIF(repere.Op_Ht().NbVecteur() == 2 && repere.Op_Ht().Dimension() == 2,
           "\nErreur : le repere Op_H_t doit avoir 2 vecteurs de dimension 2 " << classe_S2D
                                                                              << "::Lecture_base_info\n");
  if (!Lecture_addi(ent, classe_S2D))
  {
    Supprime_locaux();
    return;
  }
  // The tensors and para_loi are dereferenced just below, so they have to exist before the reading
  // starts.
  Cree_locaux();
  Lit_tenseur(ent, *eps_loc_HH);
  Lit_tenseur(ent, *sig_loc_HH);
  // With false the count of 7 moduli is what is tested; the state of the stream is not part of the
  // condition.
  Lecture_para_loi(ent, 7, classe_S2D, false);
}

void SaveResulLoi_ortho2D_C_entrainee::Affiche() const
{
  std::cout << "\n SaveResulLoi_ortho2D_C_entrainee: ";
  repere.Affiche();
  if (eps_loc_HH)
  {
    std::cout << "\n eps_loc_HH= ";
    eps_loc_HH->Ecriture(std::cout);
    std::cout << "\n sig_loc_HH= ";
    sig_loc_HH->Ecriture(std::cout);
  }
  Affiche_para_loi(7);
  std::cout << "\n .. fin SaveResulLoi_ortho2D_C_entrainee ... ";
}

void SaveResulLoi_ortho2D_C_entrainee::ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine& gamma)
{
  // Both matrices are checked before anything is changed, so a wrong size stops the run with the
  // record still in its old basis.
  KV_VERIF(beta.Nb_colonne() == 2 && beta.Nb_ligne() == 2,
           "\nErreur : la dimension devrait etre 2 pour la matrice de changement de base = beta!"
               << " alors n_colonne= " << beta.Nb_colonne() << " et nb_ligne= " << beta.Nb_ligne()
               << " \n SaveResulLoi_ortho2D_C_entrainee::ChBase_des_grandeurs(... ");
  KV_VERIF(gamma.Nb_colonne() == 2 && gamma.Nb_ligne() == 2,
           "\nErreur : la dimension devrait etre 2 pour la matrice de changement de base = gamma!"
               << " alors n_colonne= " << gamma.Nb_colonne() << " et nb_ligne= " << gamma.Nb_ligne()
               << " \n SaveResulLoi_ortho2D_C_entrainee::ChBase_des_grandeurs(... ");
  // For a membrane in 3D space the initial vectors have 3 components while the matrices have 2
  // columns, so they stay as they are and the carried frame at t is transformed.
  repere.ChBase(beta, gamma);
  if (eps_loc_HH)
    eps_loc_HH->ChBase(gamma);
  if (sig_loc_HH)
    sig_loc_HH->ChBase(gamma);
}

void SaveResulLoi_ortho2D_C_entrainee::Complete_SaveResul(const BlocGen& bloc, const Tableau<Coordonnee>& tab_coor,
                                                          const Loi_comp_abstraite* loi)
{
  const auto* l = dynamic_cast<const Loi_ortho2D_C_entrainee*>(loi);
  if (l != nullptr)
    repere.Complete(bloc, tab_coor, l->NomRepere(), l->Type_transport());
}
