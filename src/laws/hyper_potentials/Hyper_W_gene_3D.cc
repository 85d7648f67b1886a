// Base of the W-potential hyperelastic laws: construction, per-point record and outputs,
// numeric guard, and the volumetric and stiffening pieces the laws share.

#include "laws/hyper_potentials/Hyper_W_gene_3D.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"

namespace {
// Filter shared by the activation, insertion and output methods below, so a new output has to be
// added here as well as in the constructors' lists.
bool Sortie_hyperW(EnumTypeQuelconque e) { return e == POTENTIEL || e == PARA_LOI_TYPE_MOONEY; }
}  // namespace

// ------------------------------------------------------------------ construction

Hyper_W_gene_3D::Hyper_W_gene_3D() : Loi_comp_abstraite(), J_r(3)
{
  for (EnumTypeQuelconque e : {POTENTIEL, PARA_LOI_TYPE_MOONEY})
    listdeTouslesQuelc_dispo_localement.push_back(e);
  // std::list::unique removes adjacent duplicates only, hence the sort first.
  listdeTouslesQuelc_dispo_localement.sort();
  listdeTouslesQuelc_dispo_localement.unique();
}

// The unnamed bool is ignored; it merely gives this overload its own signature.
Hyper_W_gene_3D::Hyper_W_gene_3D(Enum_comp id, Enum_categorie_loi_comp categorie, int dimension, bool)
    : Loi_comp_abstraite(id, categorie, dimension), J_r(3)
{
  for (EnumTypeQuelconque e : {POTENTIEL, PARA_LOI_TYPE_MOONEY})
    listdeTouslesQuelc_dispo_localement.push_back(e);
  listdeTouslesQuelc_dispo_localement.sort();
  listdeTouslesQuelc_dispo_localement.unique();
}

// The invariants J_r are sized afresh, not copied, while sortie_post and nb_para_loi follow the
// source, so records made by the copy have the same layout.
Hyper_W_gene_3D::Hyper_W_gene_3D(const Hyper_W_gene_3D& a)
    : Loi_comp_abstraite(a), sortie_post(a.sortie_post), nb_para_loi(a.nb_para_loi), J_r(3)
{
}

// ------------------------------------------------------------------ per-point record, outputs

Loi_comp_abstraite::SaveResul* Hyper_W_gene_3D::Nouveau_SaveResul()
{
  SaveResulHyper_W_gene_3D* s = new SaveResulHyper_W_gene_3D();
  // With sortie_post at 0 the record starts without potential or parameters; the insertion below
  // may still add them when an output has been activated.
  if (sortie_post != 0)
  {
    s->Cree_potentiel();
    s->Cree_para(nb_para_loi);
  }
  Insertion_conteneur_dans_save_result(s);
  return s;
}

// Names this law does not handle are skipped silently. The list accumulates over calls, so it is
// sorted and reduced to one entry per output.
void Hyper_W_gene_3D::Activation_stockage_grandeurs_quelconques(std::list<EnumTypeQuelconque>& liTQ)
{
  for (EnumTypeQuelconque e : liTQ)
    if (Sortie_hyperW(e))
      listQuelc_mis_en_acces_localement.push_back(e);
  listQuelc_mis_en_acces_localement.sort();
  listQuelc_mis_en_acces_localement.unique();
}

void Hyper_W_gene_3D::Insertion_conteneur_dans_save_result(SaveResul* s)
{
  // A cast to a reference: a null record or one of another type throws std::bad_cast instead of
  // going on.
  SaveResulHyper_W_gene_3D& rec = dynamic_cast<SaveResulHyper_W_gene_3D&>(*s);
  for (EnumTypeQuelconque e : listQuelc_mis_en_acces_localement)
  {
    if (!Sortie_hyperW(e))
    {
      std::cout << "\n *** erreur on demande l'acces  a : " << NomTypeQuelconque(e)
                << " or celui-ci n'est pas dispo pour la loi ";
      Affiche();
      std::cout << " revoir la mise en donnees ! " << std::endl;
      Sortie(1);
    }
    // either output asked for is stored: with sortie_post 0 it would stay zero
    Active_sortie_post(e);
    rec.Cree_potentiel();
    rec.Cree_para(nb_para_loi);
    // emplace leaves an existing key untouched, so the old entry is erased first; the new one then
    // has the current size nb_para_loi and zero values.
    rec.map_type_quelconque.erase(e);
    if (e == PARA_LOI_TYPE_MOONEY)
      rec.map_type_quelconque.emplace(e, TypeQuelconque(e, EPS11, Grandeur_Vecteur(Vecteur(nb_para_loi))));
    else
      rec.map_type_quelconque.emplace(e, TypeQuelconque(e, EPS11, Grandeur_scalaire_double(0.)));
  }
  rec.Mise_a_jour_map_type_quelconque();
}

void Hyper_W_gene_3D::Active_sortie_post(EnumTypeQuelconque e) const
{
  // Once storage is on, later requests return here, so the warning is printed at most once per
  // switch from 0 to 1.
  if (sortie_post != 0)
    return;
  if (const_cast<Hyper_W_gene_3D*>(this)->Permet_affichage() >= 1)
    std::cout << "\n *** warning: on demande pour une loi hyper elastique, l'utilisation de la grandeur "
              << NomTypeQuelconque(e) << " or on n'a pas demande sortie_post_ different de 0 "
              << " on met arbitrairement sortie_post_ = 1 ";
  // Changed from a const method: records created by this law from now on get their storage
  // directly in Nouveau_SaveResul.
  sortie_post = 1;
}

void Hyper_W_gene_3D::ListeGrandeurs_particulieres(bool, List_io<TypeQuelconque>& liTQ) const
{
  Ajoute_grandeur_scalaire(liTQ, POTENTIEL, Type_ddl());
  bool trouve = false;
  for (TypeQuelconque& q : liTQ)
    if (q.EnuTypeQuelconque() == TypeQuelconque_enum_etendu(PARA_LOI_TYPE_MOONEY))
    {
      // When the quantity is already listed, its table grows by one slot instead of being listed
      // twice. Two such laws in turn give a table of size 2, the second using element 2.
      auto& tab = dynamic_cast<Tab_Grandeur_Vecteur&>(*q.Grandeur_pointee());
      tab.Change_taille(tab.Taille() + 1);
      tab.Element(tab.Taille()).ConteneurVecteur().Change_taille(nb_para_loi);
      trouve = true;
    }
  if (!trouve)
    liTQ.push_back(TypeQuelconque(PARA_LOI_TYPE_MOONEY, EPS11, Tab_Grandeur_Vecteur(Vecteur(nb_para_loi), 1)));
}

void Hyper_W_gene_3D::Grandeur_particuliere(bool, List_io<TypeQuelconque>& liTQ, SaveResul* s,
                                            std::list<int>& decal) const
{
  SaveResulHyper_W_gene_3D* rec = dynamic_cast<SaveResulHyper_W_gene_3D*>(s);
  auto id = decal.begin();
  // The two lists advance together, also on continue, so each offset stays paired with its
  // quantity.
  for (auto it = liTQ.begin(); it != liTQ.end() && id != decal.end(); ++it, ++id)
  {
    const TypeQuelconque_enum_etendu& enu = it->EnuTypeQuelconque();
    if (!enu.Nom_vide() || !Sortie_hyperW(enu.EnumTQ()))
      continue;
    // asked without sortie_post: stored from now on (this output still gives 0)
    Active_sortie_post(enu.EnumTQ());
    if (enu.EnumTQ() == PARA_LOI_TYPE_MOONEY)
    {
      // Offsets count from 0 and tables from 1: an offset of 0 reads or writes element 1.
      Vecteur& v = dynamic_cast<Tab_Grandeur_Vecteur&>(*it->Grandeur_pointee()).Element(*id + 1).ConteneurVecteur();
      if (rec != nullptr && rec->Avec_para())
        v = *rec->para_loi;
      else
        v.Zero();
    }
    else
    {
      auto& tab = dynamic_cast<Tab_Grandeur_scalaire_double&>(*it->Grandeur_pointee());
      tab(*id + 1) = (rec != nullptr && rec->Avec_potentiel()) ? rec->invP->potentiel : 0.;
    }
    // Done after the values are read, so that storage exists for the next computation of the
    // point.
    if (rec != nullptr)
    {
      rec->Cree_potentiel();
      rec->Cree_para(nb_para_loi);
    }
    // Moves the offset on, so that the next law writing to this quantity fills the following slot.
    ++(*id);
  }
}

void Hyper_W_gene_3D::Info_commande_LoisDeComp_hyper3D(UtilLecture& entreePrinc) const
{
  std::ofstream& sort = *entreePrinc.Commande_pointInfo();
  sort << "\n# il est egalement possible de stocker et donc de recuperer en post-traitement, differentes grandeurs "
       << "\n#  specifiquement utilises : ici la valeur du potentiel ,"
       << "\n#  pour cela sur la derniere ligne des donnees de la loi il "
       << "\n#  faut la presence du mot cle: sortie_post_ suivi de 1, par defaut sa valeur est 0 "
       << "\n# ex: sortie_post_ 1 ";
}

double Hyper_W_gene_3D::HsurH0(SaveResul*) const
{
  return ConstMath::tresgrand;
}

// ------------------------------------------------------------------ numeric guard

void Hyper_W_gene_3D::Echec_numerique(const std::string& quoi) const
{
  // Prints the law, the reason and the point, then throws; control never returns to the caller.
  std::cout << "\n *** erreur loi " << Nom_comport() << ": " << quoi;
  Signature_pti_encours(std::cout);
  std::cout << std::endl;
  throw ErrNonConvergence_loiDeComportement();
}

void Hyper_W_gene_3D::Verifie_fini(double x, const char* nom) const
{
  // Rejects NaN as well as both infinities.
  if (!std::isfinite(x))
    Echec_numerique(std::string(nom) + " n'est pas un nombre fini");
}

// ------------------------------------------------------------------ shared pieces

// W_v(V) by type, with its derivatives in J_r(3) = V^2 and K_s = (dW_v/dV) / ln V:
//   1: K (1 - (1 + ln V)/V)    K ln V / (2 V^3)     K (1 - 3 ln V) / (4 V^5)   K / V^2
//   2: K/2 (V - 1)             K / (4 V)            -K / (8 V^3)               (K/2) / L
//   3: K/2 (ln V)^2            K ln V / (2 V^2)     K (1 - 2 ln V) / (4 V^4)   K / V
//   4: K/2 (V - 1)^2           K (V - 1) / (2 V)    K / (4 V^3)                K (V - 1) / L
// L = ln V, or its series to the third order when |V - 1| <= petit.
Hyper_W_gene_3D::PotVolumique Hyper_W_gene_3D::Potentiel_volumique(int type_potvol, double K, double V)
{
  // V must be positive for the logarithms. Since J_r(3) = V^2, a first derivative is (dW_v/dV) /
  // (2V). Type 4 with K = 1000 and V = 1.01 gives W_v = 0.05, W_v_J3 = 10 / 2.02 = 4.95 and K_s =
  // 10 / 0.00995 = 1005.
  PotVolumique p;
  const double dv = V - 1.;
  const double L = std::fabs(dv) > ConstMath::petit ? std::log(V) : dv - dv * dv / 2. + dv * dv * dv / 3.;
  switch (type_potvol)
  {
    case 2:
      p.W_v = 0.5 * K * dv;
      p.W_v_J3 = K / (4. * V);
      p.W_v_J3J3 = -K / (8. * V * V * V);
      // V = 1 exactly: a pressure without a volume change, no secant; the coefficient
      p.K_s = L != 0. ? 0.5 * K / L : K;
      break;
    case 3:
    {
      const double lv = std::log(V);
      p.W_v = 0.5 * K * lv * lv;
      p.W_v_J3 = K * lv / (2. * V * V);
      p.W_v_J3J3 = K * (1. - 2. * lv) / (4. * V * V * V * V);
      // ln V has cancelled out of the secant, so V = 1 needs no special case here, nor in type 1.
      p.K_s = K / V;
      break;
    }
    case 4:
      p.W_v = 0.5 * K * dv * dv;
      p.W_v_J3 = K * dv / (2. * V);
      p.W_v_J3J3 = K / (4. * V * V * V);
      // (V - 1) / ln V tends to 1 at V = 1, so K is the continuous value there.
      p.K_s = L != 0. ? K * dv / L : K;
      break;
    // Type 1, and also any value other than 2, 3 and 4.
    default:
    {
      const double lv = std::log(V);
      const double V2 = V * V;
      p.W_v = K * (1. - (1. + lv) / V);
      p.W_v_J3 = K * lv / (2. * V2 * V);
      p.W_v_J3J3 = K * (1. - 3. * lv) / (4. * V2 * V2 * V);
      p.K_s = K / V2;
      break;
    }
  }
  return p;
}

Hyper_W_gene_3D::PotCourbure Hyper_W_gene_3D::Potentiel_courbure(double a, double r, double J1, double V)
{
  PotCourbure c;
  // J_r(1) >= 3 for every B: a value below is round-off near the undeformed state
  const double x = std::max(J1 - 3., 0.);
  // a must be nonzero, since A divides every term below. With a = 2, r = 1, J1 = 5, V = 1: x = 2,
  // A = 4, W_c = 8/12 = 0.667, W_c_J1 = 1 and W_c_J3 = -8/24 = -0.333.
  const double A = std::pow(a, 2. * r);
  const double deux_r = 2. * r;
  const double x2r = std::pow(x, deux_r);
  const double x2r1 = x2r * x;
  const double V3 = V * V * V;
  c.W_c = x2r1 / ((deux_r + 1.) * A * V);
  c.W_c_J1 = x2r / (A * V);
  // The volume enters as 1/V = J_r(3)^(-1/2), whose derivatives are -1/(2 V^3) and then 3/(4 V^5);
  // this is where the factors of W_c_J3 and W_c_J3_2 come from.
  c.W_c_J3 = -x2r1 / (2. * (deux_r + 1.) * A * V3);
  // at x = 0 the power 2r - 1 > 0 gives 0; r = 1/2 gives 1
  c.W_c_J1_2 = deux_r * std::pow(x, deux_r - 1.) / (A * V);
  c.W_c_J3_2 = 3. * x2r1 / (4. * (deux_r + 1.) * A * V3 * V * V);
  c.W_c_J1_J3 = -x2r / (2. * A * V3);
  c.dK_s = 2. * V * c.W_c_J3 / std::max(ConstMath::petit, std::log(V));
  return c;
}

// Adds to w and resets nothing, so w must already hold zeros or the other terms of W. W1, W11 and
// W13 stay as they are because W_v depends on V alone.
void Hyper_W_gene_3D::Ajoute_volumique(const PotVolumique& v, DeriveesW& w)
{
  w.W += v.W_v;
  w.W_energie += v.W_v;
  w.W3 += v.W_v_J3;
  w.W33 += v.W_v_J3J3;
  w.K_s += v.K_s;
}

void Hyper_W_gene_3D::Ajoute_courbure(const PotCourbure& c, bool avec_energie, DeriveesW& w)
{
  w.W += c.W_c;
  // W always takes the stiffening term; without the flag W_energie leaves it out and the two
  // totals differ by W_c.
  if (avec_energie)
    w.W_energie += c.W_c;
  w.W1 += c.W_c_J1;
  w.W3 += c.W_c_J3;
  w.W11 += c.W_c_J1_2;
  // The stiffening term couples J1 and V, hence this cross derivative, which the volumetric part
  // does not have.
  w.W13 += c.W_c_J1_J3;
  w.W33 += c.W_c_J3_2;
  w.K_s += c.dK_s;
}
