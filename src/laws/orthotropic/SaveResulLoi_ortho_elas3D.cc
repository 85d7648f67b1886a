/*
 * Manages the point record of the 3D orthotropic elastic law: the shared material frame plus an
 * optional strain and stress in that frame. Each operation calls the shared frame code first and
 * then treats the two tensors. Their presence, tested on eps_loc_HH, also stands for that of the
 * moduli, which is why the three are created and released as a group.
 */
#include "laws/orthotropic/SaveResulLoi_ortho_elas3D.h"

#include <iostream>
#include <string>

#include "frame/Verif.h"
#include "laws/orthotropic/Loi_ortho_elas3D.h"

namespace {

const char* const classe_S3D = "Loi_ortho_elas3D::SaveResulLoi_ortho_elas3D";

}  // namespace

Loi_comp_abstraite::SaveResul& SaveResulLoi_ortho_elas3D::operator=(const SaveResul& a)
{
  const auto* s = dynamic_cast<const SaveResulLoi_ortho_elas3D*>(&a);
  KV_VERIF(s != nullptr, "\n erreur, on ne peut affecter qu'un SaveResulLoi_ortho_elas3D "
                             << "\n " << classe_S3D << "::operator=(..");
  if (s != this)
  {
    // The moduli are copied here along with the frame; an absent one in the source is handled by
    // the pointer assignment.
    Copie_repere(*s);
    eps_loc_HH = s->eps_loc_HH;
    sig_loc_HH = s->sig_loc_HH;
  }
  return *this;
}

void SaveResulLoi_ortho_elas3D::Cree_locaux()
{
  eps_loc_HH.Cree();
  sig_loc_HH.Cree();
  // Nine moduli: three E, three nu and three G, the number Lecture_base_info demands.
  para_loi.Cree(9);
}

void SaveResulLoi_ortho_elas3D::Supprime_locaux()
{
  eps_loc_HH.Libere();
  sig_loc_HH.Libere();
  para_loi.Libere();
}

void SaveResulLoi_ortho_elas3D::Ecriture_base_info(std::ostream& sort, int cas)
{
  const std::streamsize ancienne =
      Ecriture_repere(sort, cas, "\n S_Ortho_3D  ", classe_S3D, Avec_locaux());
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

void SaveResulLoi_ortho_elas3D::Lecture_base_info(std::istream& ent, int cas)
{
  // The key is given without the blanks and line break that surround it in the written text, as
  // word extraction skips them. SaveResulHypo_ortho3D_entrainee uses the same key for a record
  // with two more tensors, so the caller must read into the kind that was written.
  Lecture_repere(ent, cas, "S_Ortho_3D", classe_S3D);
  if (!Lecture_addi(ent, classe_S3D))
  {
    // Without local records in the text, any held before the read are released.
    Supprime_locaux();
    return;
  }
  Cree_locaux();
  Lit_tenseur(ent, *eps_loc_HH);
  Lit_tenseur(ent, *sig_loc_HH);
  Lecture_para_loi(ent, 9, classe_S3D, false);
}

void SaveResulLoi_ortho_elas3D::Affiche() const
{
  std::cout << "\n SaveResulLoi_ortho_elas3D: ";
  repere.Affiche();
  if (eps_loc_HH)
  {
    std::cout << "\n eps_loc_HH= ";
    eps_loc_HH->Ecriture(std::cout);
    std::cout << "\n sig_loc_HH= ";
    sig_loc_HH->Ecriture(std::cout);
  }
  Affiche_para_loi(9);
  std::cout << "\n .. fin SaveResulLoi_ortho_elas3D ... ";
}

void SaveResulLoi_ortho_elas3D::ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine& gamma)
{
  repere.ChBase(beta, gamma);
  // Contravariant components change with gamma alone; beta serves the covariant initial frame
  // inside repere.ChBase.
  if (eps_loc_HH)
    eps_loc_HH->ChBase(gamma);
  if (sig_loc_HH)
    sig_loc_HH->ChBase(gamma);
}

void SaveResulLoi_ortho_elas3D::Complete_SaveResul(const BlocGen& bloc, const Tableau<Coordonnee>& tab_coor,
                                                   const Loi_comp_abstraite* loi)
{
  // A null or different law gives null here, and the frame is left untouched.
  const auto* l = dynamic_cast<const Loi_ortho_elas3D*>(loi);
  if (l != nullptr)
    repere.Complete(bloc, tab_coor, l->NomRepere(), l->Type_transport());
}
