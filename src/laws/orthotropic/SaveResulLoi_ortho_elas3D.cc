#include "laws/orthotropic/SaveResulLoi_ortho_elas3D.h"

#include <iostream>
#include <string>

#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "laws/orthotropic/Loi_ortho_elas3D.h"

namespace {

const char* const classe_S3D = "Loi_ortho_elas3D::SaveResulLoi_ortho_elas3D";

// Reads a label word then the tensor.
void Lit_tenseur(std::istream& ent, Tenseur3HH& t)
{
  std::string mot;
  ent >> mot;
  t.Lecture(ent);
}

}  // namespace

Loi_comp_abstraite::SaveResul& SaveResulLoi_ortho_elas3D::operator=(const SaveResul& a)
{
  const auto* s = dynamic_cast<const SaveResulLoi_ortho_elas3D*>(&a);
  KV_VERIF(s != nullptr, "\n erreur, on ne peut affecter qu'un SaveResulLoi_ortho_elas3D "
                             << "\n " << classe_S3D << "::operator=(..");
  if (s != this)
  {
    repere = s->repere;
    eps_loc_HH = s->eps_loc_HH;
    sig_loc_HH = s->sig_loc_HH;
    para_loi = s->para_loi;
  }
  return *this;
}

void SaveResulLoi_ortho_elas3D::Cree_locaux()
{
  eps_loc_HH.Cree();
  sig_loc_HH.Cree();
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
  KV_VERIF(cas == 1 || cas == 2, "\n cas non considere !!: cas= " << cas << "\n   " << classe_S3D
                                                                 << "::Ecriture_base_info(...");
  const std::streamsize ancienne = sort.precision(ParaGlob::NbdigdoCA());
  sort << "\n S_Ortho_3D  ";
  repere.Ecriture(sort, cas);
  sort << (cas == 1 ? " addi: " : "\n addi: ");
  if (!Avec_locaux())
  {
    sort << "0 ";
  }
  else
  {
    sort << "1 ";
    sort << "\n eps_loc_HH: ";
    eps_loc_HH->Ecriture(sort);
    sort << "\n sig_loc_HH: ";
    sig_loc_HH->Ecriture(sort);
    sort << "\n para_loi: ";
    para_loi->Ecrit(sort);
    sort << " ";
  }
  sort.precision(ancienne);
}

void SaveResulLoi_ortho_elas3D::Lecture_base_info(std::istream& ent, int cas)
{
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "S_Ortho_3D", "\nErreur : on attendait le mot cle: S_Ortho_3D "
                                    << " et on a lue " << mot << " " << classe_S3D << "::Lecture_base_info\n");
  KV_VERIF(cas == 1 || cas == 2, "\n cas non considere !!: cas= " << cas);
  repere.Lecture(ent, cas, classe_S3D);
  int addi = 0;
  ent >> mot >> addi;
  KV_VERIF(!ent.fail() && (addi == 0 || addi == 1),
           "\nErreur : indicateur addi illisible ou incorrect apres " << mot << " " << classe_S3D
                                                                       << "::Lecture_base_info\n");
  if (addi == 0)
  {
    Supprime_locaux();
    return;
  }
  Cree_locaux();
  Lit_tenseur(ent, *eps_loc_HH);
  Lit_tenseur(ent, *sig_loc_HH);
  ent >> mot;
  para_loi->Lecture(ent);
  KV_VERIF(para_loi->Taille() == 9, "\nErreur : para_loi doit avoir 9 composantes, on en a lue "
                                        << para_loi->Taille() << " " << classe_S3D << "::Lecture_base_info\n");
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
  if (para_loi)
  {
    std::cout << "\n para_loi: ";
    for (int i = 1; i <= 9; ++i) std::cout << " coef(" << i << ")= " << (*para_loi)(i);
    std::cout << " ";
  }
  std::cout << "\n .. fin SaveResulLoi_ortho_elas3D ... ";
}

void SaveResulLoi_ortho_elas3D::ChBase_des_grandeurs(const Mat_pleine& beta, const Mat_pleine& gamma)
{
  repere.ChBase(beta, gamma);
  if (eps_loc_HH)
    eps_loc_HH->ChBase(gamma);
  if (sig_loc_HH)
    sig_loc_HH->ChBase(gamma);
}

void SaveResulLoi_ortho_elas3D::Complete_SaveResul(const BlocGen& bloc, const Tableau<Coordonnee>& tab_coor,
                                                   const Loi_comp_abstraite* loi)
{
  const auto* l = dynamic_cast<const Loi_ortho_elas3D*>(loi);
  if (l != nullptr)
    repere.Complete(bloc, tab_coor, l->NomRepere(), l->Type_transport());
}
