/*
 * Exchanges material-law requests and replies between two processes over a pair of named pipes,
 * with the byte array bloc as the image of what travels. The calling side runs
 * EcritureDonneesPourUmat then LectureResultatUmat; the serving side runs LectureDonneesUmat then
 * EcritureDonneesUmat. Each pairs a transfer with a Copie method that moves values between bloc
 * and the tensors, bases and scalars of the object. The counts of direct and shear components
 * select a case of 3, 4 or 6 positions. Pipe names take the serving side's view, so the caller
 * writes on tube_reception and reads on tube_envoi.
 */
#include "umat/UmatAbaqus.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "frame/ConstMath.h"
#include "frame/Handler_signal.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "points/PtIntegMecaInterne.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"
#include "tensors/ordre4/NevezTenseurQ.h"
#include "tensors/ordre4/TenseurQ.h"

// Positions 1 to 6 stand for the pairs 11, 22, 33, 12, 13, 23. The case with 4 components uses the
// first four of them, so this order serves both.
UmatAbaqus::ChangementIndex::ChangementIndex() : idx_i(6), idx_j(6)
{
  const int i[6] = {1, 2, 3, 1, 1, 2}, j[6] = {1, 2, 3, 2, 3, 3};
  for (int k = 0; k < 6; k++)
  {
    idx_i(k + 1) = i[k];
    idx_j(k + 1) = j[k];
  }
}

// Plane stress needs its own table because its third position is the shear 12, where the other
// table has 33.
UmatAbaqus::ChangementIndexCP::ChangementIndexCP() : idx_i(3), idx_j(3)
{
  const int i[3] = {1, 2, 1}, j[3] = {1, 2, 2};
  for (int k = 0; k < 3; k++)
  {
    idx_i(k + 1) = i[k];
    idx_j(k + 1) = j[k];
  }
}

const UmatAbaqus::ChangementIndex UmatAbaqus::cdex;
const UmatAbaqus::ChangementIndexCP UmatAbaqus::cdexCP;
// These two limits are shared by all objects and bound the element and point numbers that
// Copie_base_vers_evolue accepts.
int UmatAbaqus::nb_elem_maxi = 10000000;
int UmatAbaqus::nb_pt_integ_maxi = 10000;

namespace {

// Tensor indices of Voigt position k (from 1) of the case with n components.
inline void Umat_indices(int n, int k, int& i, int& j)
{
  // Only 3 components take the plane stress table; 4 and 6 share the other one. Position 3 thus
  // gives (1,2) for n = 3 and (3,3) for n = 4.
  if (n == 3)
  {
    i = UmatAbaqus::cdexCP.idx_i(k);
    j = UmatAbaqus::cdexCP.idx_j(k);
  }
  else
  {
    i = UmatAbaqus::cdex.idx_i(k);
    j = UmatAbaqus::cdex.idx_j(k);
  }
}

void Umat_cas_refuse(const char* premiere, const char* fonction)
{
  std::cout << premiere << "\n il est vivement conseille de ce plaindre pour remedier a ce probleme "
            << fonction;
  Sortie(1);
}

const char* const UMAT_CAS_3D_CP_AXI =
    "\n erreur , pour l'instant seules la dimension 3, le cas contrainte plane et le cas axi sont en place";
const char* const UMAT_CAS_3D_AXI = "\n erreur , pour l'instant seules la dimension 3 et le cas axi sont en place";

}  // namespace

// d is the number of components of a vector and e the number of base vectors; tensors take the
// smaller. With d = 3 and e = 2 the second-order tensors have dimension 2, the fourth-order one is
// asked for with 22, and the bases hold 2 vectors of 3 components.
UmatAbaqus::UmatAbaqus(int d, int e)
    : sigma(NevezTenseurHH(std::min(d, e))),
      d_sigma_deps(NevezTenseurHHHH(11 * std::min(d, e))),
      ddsddt(NevezTenseurHH(std::min(d, e))),
      drplde(NevezTenseurHH(std::min(d, e))),
      eps_tdt(NevezTenseurBB(std::min(d, e))),
      delta_eps(NevezTenseurBB(std::min(d, e))),
      coordonnee(d),
      mat_corota(3, 3),
      giB_t(d, std::min(d, e)),
      giB_tdt(d, std::min(d, e)),
      N_t(d),
      N_tdt(d),
      dim_tenseurs(std::min(d, e)),
      nom_tube_envoi("Umat_envoi_Kv"),
      nom_tube_reception("Umat_reception_Kv"),
      tube_envoi(nom_tube_envoi, Tube_nomme::ECRITURE_PRIVEE, Tube_nomme::LIBELLES_ENREGISTREMENT),
      tube_reception(nom_tube_reception, Tube_nomme::ECRITURE_PRIVEE, Tube_nomme::LIBELLES_ENREGISTREMENT)
{
  // Starts from zero bytes, so a field that no copy has filled yet holds a defined value.
  std::memset(bloc, 0, sizeof bloc);
}

// The six tensors are allocated anew from the values of a, since each object deletes its own;
// sharing the pointers would free them twice. requetes_envoyees is not in the list, so the copy
// does not take over that state.
UmatAbaqus::UmatAbaqus(const UmatAbaqus& a)
    : sigma(NevezTenseurHH(*a.sigma)),
      d_sigma_deps(NevezTenseurHHHH(*a.d_sigma_deps)),
      energie_elastique(a.energie_elastique),
      dissipation_plastique(a.dissipation_plastique),
      dissipation_visqueuse(a.dissipation_visqueuse),
      rpl(a.rpl),
      ddsddt(NevezTenseurHH(*a.ddsddt)),
      drplde(NevezTenseurHH(*a.drplde)),
      drpldt(a.drpldt),
      pnewdt(a.pnewdt),
      eps_tdt(NevezTenseurBB(*a.eps_tdt)),
      delta_eps(NevezTenseurBB(*a.delta_eps)),
      temps_t(a.temps_t),
      temps_tdt(a.temps_tdt),
      delta_t(a.delta_t),
      temper_t(a.temper_t),
      delta_temper(a.delta_temper),
      dim_tens(a.dim_tens),
      nb_tau_ij(a.nb_tau_ij),
      nb_ij_tenseur(a.nb_ij_tenseur),
      nb_variables_etat(a.nb_variables_etat),
      coordonnee(a.coordonnee),
      mat_corota(a.mat_corota),
      longueur_characteristique(a.longueur_characteristique),
      giB_t(a.giB_t),
      giB_tdt(a.giB_tdt),
      nb_elem(a.nb_elem),
      nb_pt_integ(a.nb_pt_integ),
      nb_du_plis(a.nb_du_plis),
      nb_pt_dans_le_plis(a.nb_pt_dans_le_plis),
      nb_step(a.nb_step),
      nb_increment(a.nb_increment),
      N_t(a.N_t),
      N_tdt(a.N_tdt),
      dim_tenseurs(a.dim_tenseurs),
      nom_tube_envoi(a.nom_tube_envoi),
      nom_tube_reception(a.nom_tube_reception),
      tube_envoi(a.tube_envoi),
      tube_reception(a.tube_reception)
{
  std::memcpy(bloc, a.bloc, sizeof bloc);
  const char* nom = bloc + Cable::CMNAME;
  // A name that fills the whole field has no terminating zero, hence the length bounded by
  // strnlen.
  nom_materiau.assign(nom, strnlen(nom, Cable::TAILLE_NOM));
}

UmatAbaqus::~UmatAbaqus()
{
  delete sigma;
  delete d_sigma_deps;
  delete ddsddt;
  delete drplde;
  delete eps_tdt;
  delete delta_eps;
}

// The string and the tube hold the same path and must change together: transfers go through the
// tube, while Ecriture_base_info and the opening message use the string.
void UmatAbaqus::Change_nom_pipe_envoi(const std::string& nom)
{
  nom_tube_envoi = nom;
  tube_envoi.Change_chemin(nom);
}

void UmatAbaqus::Change_nom_pipe_reception(const std::string& nom)
{
  nom_tube_reception = nom;
  tube_reception.Change_chemin(nom);
}

// The offset counts bytes and k counts doubles from 0. memcpy is used because bloc is an array of
// bytes: reading it through a double pointer would break the aliasing rules and could be
// misaligned.
double UmatAbaqus::Double_bloc(std::size_t decalage, int k) const
{
  double v;
  std::memcpy(&v, bloc + decalage + sizeof(double) * static_cast<std::size_t>(k), sizeof v);
  return v;
}

void UmatAbaqus::Change_double_bloc(std::size_t decalage, int k, double val)
{
  std::memcpy(bloc + decalage + sizeof(double) * static_cast<std::size_t>(k), &val, sizeof val);
}

std::int32_t UmatAbaqus::Entier_bloc(std::size_t decalage) const
{
  std::int32_t v;
  std::memcpy(&v, bloc + decalage, sizeof v);
  return v;
}

void UmatAbaqus::Change_entier_bloc(std::size_t decalage, std::int32_t val)
{
  std::memcpy(bloc + decalage, &val, sizeof val);
}

// The result is both the number of positions in use and the key to the index tables. 0 marks an
// unsupported pair, such as ndi = 1 with nshr = 1, and the four copy methods test for it before
// any conversion.
int UmatAbaqus::Nb_composantes(int ndi, int nshr)
{
  if (ndi == 3 && nshr == 3)
    return 6;
  if (ndi == 3 && nshr == 1)
    return 4;
  if (ndi == 2 && nshr == 1)
    return 3;
  return 0;
}

// Makes a name that came through the pipe printable without sending control bytes to the terminal.
// The backslash is escaped as well, so that an escape cannot be confused with the same characters
// in the name: a tab gives \x09 and a backslash \x5c.
std::string UmatAbaqus::Nom_affichable(const std::string& nom)
{
  std::string s;
  for (char c : nom)
  {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7f && c != '\\')
      s += c;
    else
    {
      // Five characters are enough: backslash, x, two hexadecimal digits and the final zero, as u
      // is at most 0xff.
      char h[5];
      std::snprintf(h, sizeof h, "\\x%02x", u);
      s += h;
    }
  }
  return s;
}

bool UmatAbaqus::Requete_finie() const
{
  // the doubles of the request: RPL to CELENT, then the two bases
  for (std::size_t o = Cable::RPL; o < Cable::NDI; o += sizeof(double))
    if (!std::isfinite(Double_bloc(o)))
      return false;
  return true;
}

bool UmatAbaqus::Reponse_finie() const
{
  // A single NaN or infinity among these doubles is enough to make the answer false.
  for (std::size_t o = Cable::DEBUT_REPONSE; o < Cable::TAILLE_REPONSE; o += sizeof(double))
    if (!std::isfinite(Double_bloc(o)))
      return false;
  return true;
}

// ---- copies

void UmatAbaqus::Copie_base_vers_evolue(int niveau)
{
  (void)niveau;
  // The case and the numbers are checked from the block before any member is changed.
  const int ndi = Entier_bloc(Cable::NDI), nshr = Entier_bloc(Cable::NSHR);
  const int n = Nb_composantes(ndi, nshr);
  if (n == 0)
    Umat_cas_refuse(UMAT_CAS_3D_CP_AXI, "\n void UmatAbaqus::Copie_base_vers_evolue()");
  const int kinc = Entier_bloc(Cable::KINC);
  const int noel = Entier_bloc(Cable::NOEL), npt = Entier_bloc(Cable::NPT);
  // An increment of -1 exempts the request from the limits on element and point numbers; any other
  // value needs both within 1 and their maximum.
  if (kinc != -1 && (noel < 1 || noel > nb_elem_maxi || npt < 1 || npt > nb_pt_integ_maxi))
  {
    std::cout << "\n erreur: requete umat refusee, numero d'element " << noel << " (1 a " << nb_elem_maxi
              << " admis) ou de point d'integration " << npt << " (1 a " << nb_pt_integ_maxi
              << " admis) hors limites "
              << "\n UmatAbaqus::Copie_base_vers_evolue()";
    Sortie(1);
  }
  for (int k = 1; k <= n; k++)
  {
    int i, j;
    Umat_indices(n, k, i, j);
    const double s = Double_bloc(Cable::STRESS, k - 1);
    const double e = Double_bloc(Cable::STRAN, k - 1), de = Double_bloc(Cable::DSTRAN, k - 1);
    sigma->Coor(i, j) = s;
    // The block carries shear strains doubled, the tensors do not. With e = 0.02 and de = 0.004 at
    // position 12, eps_tdt gets 0.012 and delta_eps 0.002. Direct terms pass unchanged, and the
    // total stored is that at the end of the step, e + de.
    if (i == j)
    {
      eps_tdt->Coor(i, j) = e + de;
      delta_eps->Coor(i, j) = de;
    }
    else
    {
      eps_tdt->Coor(i, j) = (e + de) * 0.5;
      delta_eps->Coor(i, j) = de * 0.5;
    }
  }
  // Four components fill 11, 22, 33 and 12 only. The terms 13 and 23 are zeroed here, or values
  // from an earlier use of the tensors would remain.
  if (n == 4)
    for (int i = 1; i <= 2; i++)
    {
      sigma->Coor(i, 3) = 0.;
      eps_tdt->Coor(i, 3) = 0.;
      delta_eps->Coor(i, 3) = 0.;
    }
  // The energies are not taken from the request. They restart from zero, so that the reply carries
  // only what is stored in them afterwards.
  energie_elastique = dissipation_plastique = dissipation_visqueuse = 0.;
  pnewdt = Double_bloc(Cable::PNEWDT);
  temps_t = Double_bloc(Cable::TIME, 1);
  delta_t = Double_bloc(Cable::DTIME);
  // The end time is derived, not transmitted: a start at 2.0 with a step of 0.5 gives 2.5.
  temps_tdt = temps_t + delta_t;
  temper_t = Double_bloc(Cable::TEMP);
  delta_temper = Double_bloc(Cable::DTEMP);
  dim_tens = ndi;
  nb_tau_ij = nshr;
  nb_ij_tenseur = Entier_bloc(Cable::NTENS);
  nb_variables_etat = Entier_bloc(Cable::NSTATV);
  // The block has three coordinates; those beyond the dimension of the object are dropped.
  for (int i = 1; i <= 3 && i <= coordonnee.Dimension(); i++)
    coordonnee(i) = Double_bloc(Cable::COORDS, i - 1);
  // In plane stress the third row of the two gradients is a normal, not a base vector, so this
  // loop stops at two rows.
  const int nb_lignes = (n == 3) ? 2 : 3;
  for (int i = 1; i <= nb_lignes; i++)
    for (int j = 1; j <= 3; j++)
    {
      // Row by row storage: i = 2 and j = 3 give index 5. Row i of each gradient becomes base
      // vector i.
      const int ind = (i - 1) * 3 + (j - 1);
      mat_corota(i, j) = Double_bloc(Cable::DROT, ind);
      // The bases may be smaller than 3 by 3, and the entries they have no room for are skipped.
      if (i <= giB_t.NbVecteur() && j <= giB_t.Dimension())
      {
        giB_t.CoordoB(i)(j) = Double_bloc(Cable::DFGRD0, ind);
        giB_tdt.CoordoB(i)(j) = Double_bloc(Cable::DFGRD1, ind);
      }
    }
  // Indices 6 to 8, the third row, go to the normals at t and t+dt.
  if (n == 3)
    for (int j = 1; j <= 3 && j <= N_t.Dimension(); j++)
    {
      N_t(j) = Double_bloc(Cable::DFGRD0, 5 + j);
      N_tdt(j) = Double_bloc(Cable::DFGRD1, 5 + j);
    }
  longueur_characteristique = Double_bloc(Cable::CELENT);
  nb_elem = noel;
  nb_pt_integ = npt;
  nb_du_plis = Entier_bloc(Cable::LAYER);
  nb_pt_dans_le_plis = Entier_bloc(Cable::KSPT);
  nb_step = Entier_bloc(Cable::KSTEP);
  nb_increment = kinc;
  // every request carries the name, so that an element first met late still gets it
  const char* nom = bloc + Cable::CMNAME;
  nom_materiau.assign(nom, strnlen(nom, Cable::TAILLE_NOM));
}

// Prepares the reply on the serving side. The case comes from dim_tens and nb_tau_ij, so these
// must still be those of the request being answered, set by Copie_base_vers_evolue or Init_un.
void UmatAbaqus::Copie_evolue_vers_base(int niveau)
{
  const int n = Nb_composantes(dim_tens, nb_tau_ij);
  if (n == 0)
    Umat_cas_refuse(UMAT_CAS_3D_AXI, "\n void UmatAbaqus::Copie_evolue_vers_base()");
  for (int k = 1; k <= n; k++)
  {
    int i, j;
    Umat_indices(n, k, i, j);
    Change_double_bloc(Cable::STRESS, k - 1, (*sigma)(i, j));
    Change_double_bloc(Cable::DDSDDT, k - 1, (*ddsddt)(i, j));
    Change_double_bloc(Cable::DRPLDE, k - 1, (*drplde)(i, j));
    for (int m = 1; m <= n; m++)
    {
      int p, q;
      Umat_indices(n, m, p, q);
      // A shear column averages the two orders of the strain indices: 10 for (1,1,1,2) and 14 for
      // (1,1,2,1) give 12. The block has one position for both.
      const double c = (p == q) ? (*d_sigma_deps)(i, j, p, q)
                                : ((*d_sigma_deps)(i, j, p, q) + (*d_sigma_deps)(i, j, q, p)) * 0.5;
      // The tangent is packed with the actual n, not 6: row 2, column 3 is at index 8 for n = 6
      // but at 5 for n = 3. Copie_base_vers_evolue_PourUmat must use the same formula.
      Change_double_bloc(Cable::DDSDDE, (k - 1) * n + (m - 1), c);
    }
  }
  if (niveau > 5)
    Trace_contraintes(std::cout);
  Change_double_bloc(Cable::SSE, 0, energie_elastique);
  Change_double_bloc(Cable::SPD, 0, dissipation_plastique);
  Change_double_bloc(Cable::SCD, 0, dissipation_visqueuse);
  Change_double_bloc(Cable::PNEWDT, 0, pnewdt);
  Change_double_bloc(Cable::RPL, 0, rpl);
  Change_double_bloc(Cable::DRPLDT, 0, drpldt);
}

// Prepares the request on the calling side and is the counterpart of Copie_base_vers_evolue: a
// change of layout or factor in one must be made in the other.
void UmatAbaqus::Copie_evolue_vers_base_PourUmat(int niveau)
{
  (void)niveau;
  const int n = Nb_composantes(dim_tens, nb_tau_ij);
  if (n == 0)
    Umat_cas_refuse(UMAT_CAS_3D_AXI, "\n void UmatAbaqus::Copie_base_vers_evolue()");
  // A longer name would run past its field in the final memcpy. One of exactly TAILLE_NOM
  // characters is accepted and then goes without a terminating zero.
  if (nom_materiau.size() > Cable::TAILLE_NOM)
  {
    std::cout << "\n erreur: le nom du materiau a une longueur superieur a 24, pas possible actuellement"
              << "\n UmatAbaqus::Copie_evolue_vers_base_PourUmat()";
    Sortie(1);
  }
  for (int k = 1; k <= n; k++)
  {
    int i, j;
    Umat_indices(n, k, i, j);
    Change_double_bloc(Cable::STRESS, k - 1, (*sigma)(i, j));
    // The tensor holds the strain at the end of the step while the block wants the start, hence
    // the difference. With 0.012 and 0.002 on a shear term, the factor 2 sends 0.02 and 0.004, the
    // values the other side halves.
    const double e_t = (*eps_tdt)(i, j) - (*delta_eps)(i, j), de = (*delta_eps)(i, j);
    const double f = (i == j) ? 1. : 2.;
    Change_double_bloc(Cable::STRAN, k - 1, f * e_t);
    Change_double_bloc(Cable::DSTRAN, k - 1, f * de);
  }
  Change_double_bloc(Cable::PNEWDT, 0, pnewdt);
  Change_double_bloc(Cable::TIME, 0, temps_t);
  Change_double_bloc(Cable::TIME, 1, temps_t);
  Change_double_bloc(Cable::DTIME, 0, delta_t);
  Change_double_bloc(Cable::TEMP, 0, temper_t);
  Change_double_bloc(Cable::DTEMP, 0, delta_temper);
  Change_entier_bloc(Cable::NDI, dim_tens);
  Change_entier_bloc(Cable::NSHR, nb_tau_ij);
  Change_entier_bloc(Cable::NTENS, nb_ij_tenseur);
  Change_entier_bloc(Cable::NSTATV, nb_variables_etat);
  // Coordinates the object does not have are sent as 0, so that nothing from an earlier request
  // stays in the block.
  for (int i = 1; i <= 3; i++)
    Change_double_bloc(Cable::COORDS, i - 1, i <= coordonnee.Dimension() ? coordonnee(i) : 0.);
  const int nb_lignes = (n == 3) ? 2 : 3;
  for (int i = 1; i <= nb_lignes; i++)
    for (int j = 1; j <= 3; j++)
    {
      const int ind = (i - 1) * 3 + (j - 1);
      Change_double_bloc(Cable::DROT, ind, mat_corota(i, j));
      // Base entries outside the dimensions of the object are sent as 0 for the same reason.
      const bool present = i <= giB_t.NbVecteur() && j <= giB_t.Dimension();
      Change_double_bloc(Cable::DFGRD0, ind, present ? giB_t(i)(j) : 0.);
      Change_double_bloc(Cable::DFGRD1, ind, present ? giB_tdt(i)(j) : 0.);
    }
  // The rows left out above are completed here: the third row of the rotation, and the normals in
  // place of the third row of the two gradients.
  if (n == 3)
    for (int j = 1; j <= 3; j++)
    {
      Change_double_bloc(Cable::DROT, 5 + j, mat_corota(3, j));
      Change_double_bloc(Cable::DFGRD0, 5 + j, j <= N_t.Dimension() ? N_t(j) : 0.);
      Change_double_bloc(Cable::DFGRD1, 5 + j, j <= N_tdt.Dimension() ? N_tdt(j) : 0.);
    }
  Change_double_bloc(Cable::CELENT, 0, longueur_characteristique);
  Change_entier_bloc(Cable::NOEL, nb_elem);
  Change_entier_bloc(Cable::NPT, nb_pt_integ);
  Change_entier_bloc(Cable::LAYER, nb_du_plis);
  Change_entier_bloc(Cable::KSPT, nb_pt_dans_le_plis);
  Change_entier_bloc(Cable::KSTEP, nb_step);
  Change_entier_bloc(Cable::KINC, nb_increment);
  // the name goes out in every request
  char* nom = bloc + Cable::CMNAME;
  // The whole field is cleared before the copy, otherwise a short name would keep the tail of a
  // longer one sent before.
  std::memset(nom, 0, Cable::TAILLE_NOM);
  std::memcpy(nom, nom_materiau.data(), nom_materiau.size());
}

// Unpacks the reply on the calling side. The strains, times and bases of the object are left as
// they were when the request was sent.
void UmatAbaqus::Copie_base_vers_evolue_PourUmat(int niveau)
{
  // The counts are read from the block, where Copie_evolue_vers_base_PourUmat put them for the
  // request.
  const int ndi = Entier_bloc(Cable::NDI), nshr = Entier_bloc(Cable::NSHR);
  const int n = Nb_composantes(ndi, nshr);
  if (n == 0)
    Umat_cas_refuse(UMAT_CAS_3D_AXI, "\n void UmatAbaqus::Copie_evolue_vers_base()");
  for (int k = 1; k <= n; k++)
  {
    int i, j;
    Umat_indices(n, k, i, j);
    sigma->Coor(i, j) = Double_bloc(Cable::STRESS, k - 1);
    ddsddt->Coor(i, j) = Double_bloc(Cable::DDSDDT, k - 1);
    drplde->Coor(i, j) = Double_bloc(Cable::DRPLDE, k - 1);
    for (int m = 1; m <= n; m++)
    {
      int p, q;
      Umat_indices(n, m, p, q);
      // Uses the packing of the reply, rows of n values: with n = 4, row 2 and column 1 come from
      // index 4.
      d_sigma_deps->Change(i, j, p, q, Double_bloc(Cable::DDSDDE, (k - 1) * n + (m - 1)));
    }
  }
  // As for a request, the terms 13 and 23 have no position among four components and are set to
  // zero, here in the stress and its two companions.
  if (n == 4)
    for (int i = 1; i <= 2; i++)
    {
      sigma->Coor(i, 3) = 0.;
      ddsddt->Coor(i, 3) = 0.;
      drplde->Coor(i, 3) = 0.;
    }
  if (niveau > 5)
    Trace_contraintes(std::cout);
  energie_elastique = Double_bloc(Cable::SSE);
  dissipation_plastique = Double_bloc(Cable::SPD);
  dissipation_visqueuse = Double_bloc(Cable::SCD);
  pnewdt = Double_bloc(Cable::PNEWDT);
  rpl = Double_bloc(Cable::RPL);
  drpldt = Double_bloc(Cable::DRPLDT);
  if (niveau > 5)
  {
    std::cout << "\n sigma_t ";
    for (int k = 0; k < ndi + nshr; k++)
      std::cout << " (" << k << ")=" << Double_bloc(Cable::STRESS, k);
    std::cout << std::endl;
  }
}

void UmatAbaqus::Trace_contraintes(std::ostream& sort) const
{
  sort << "\n ************* contraintes calculees: *********\n";
  sigma->Ecriture(sort);
  sort << "\n ************* matrice tangente ***************\n";
  d_sigma_deps->Ecriture(sort);
  // The normals mean something only in plane stress, the case with 3 components.
  if (Nb_composantes(dim_tens, nb_tau_ij) == 3)
    sort << "\n N_t= " << N_t << ", N_tdt= " << N_tdt;
}

// ---- transfers

void UmatAbaqus::Echec_transfert(const Tube_nomme& tube, Tube_nomme::Issue issue) const
{
  std::cout << "\n *** erreur dans l'echange umat: " << tube.Erreur() << std::endl;
  // The pending signal is handled before the exit: the transfer was given up precisely because
  // that signal was waiting.
  if (issue == Tube_nomme::INTERROMPU)
    Traite_signal_en_attente();
  Sortie(1);
}

// Returns false only when the writer closed the pipe before any byte, which is the normal end of
// the requests. With sans_transfert nothing is read or converted and the result is true.
bool UmatAbaqus::LectureDonneesUmat(bool sans_transfert, int niveau)
{
  if (niveau > 5)
    std::cout << "\n kvpp:  ouverture du tube en lecture, lecture sur le tube" << std::endl;
  if (!sans_transfert)
  {
    // The name field is emptied before the read, so that no earlier name can remain in it.
    std::memset(bloc + Cable::CMNAME, 0, Cable::TAILLE_NOM);
    const Tube_nomme::Issue issue =
        tube_reception.Lire_enregistrement(bloc + Cable::DEBUT_REQUETE, Cable::TAILLE_REQUETE);
    if (issue == Tube_nomme::FIN_AVANT_DEBUT)
      return false;
    if (issue != Tube_nomme::TRANSFERT_COMPLET)
      Echec_transfert(tube_reception, issue);
    // Reached only with a complete record: a partial one must not be converted.
    Copie_base_vers_evolue(niveau);
    if (niveau > 5)
      Affiche_detail(std::cout, "\n *********** grandeurs lues ************ ",
                     "\n  ******** fin grandeurs lues ************** ");
  }
  if (niveau > 5)
    std::cout << "\n KVpp: fermeture du tube en lecture" << std::endl;
  return true;
}

void UmatAbaqus::EcritureDonneesUmat(bool sans_transfert, int niveau)
{
  if (niveau > 5)
    std::cout << "\n kvpp: ouverture du tube en ecriture, ecriture  sur le tube " << std::endl;
  if (!sans_transfert)
  {
    // The block has to be refreshed from the members just before it is sent; a member changed
    // later would not be in the reply.
    Copie_evolue_vers_base(niveau);
    const Tube_nomme::Issue issue =
        tube_envoi.Ecrire_enregistrement(bloc + Cable::DEBUT_REPONSE, Cable::TAILLE_REPONSE);
    if (issue != Tube_nomme::TRANSFERT_COMPLET)
      Echec_transfert(tube_envoi, issue);
  }
  if (ParaGlob::NiveauImpression() > 7)
    std::cout << "\n KVpp: fermeture du tube en ecriture" << std::endl;
}

// Sends one request and is to be followed by LectureResultatUmat. It writes on tube_reception, the
// pipe on which the serving side receives.
void UmatAbaqus::EcritureDonneesPourUmat(bool sans_transfert, int niveau)
{
  if (niveau > 5)
    std::cout << "\n kvpp-utilisation d'umat: ouverture du tube en ecriture, ecriture  sur le tube " << std::endl;
  if (!sans_transfert)
  {
    Copie_evolue_vers_base_PourUmat(niveau);
    const Tube_nomme::Issue issue =
        tube_reception.Ecrire_enregistrement(bloc + Cable::DEBUT_REQUETE, Cable::TAILLE_REQUETE);
    // Stays true once a request has gone through, even if a later one fails: Fin_des_requetes then
    // knows there is a server to release.
    requetes_envoyees = requetes_envoyees || issue == Tube_nomme::TRANSFERT_COMPLET;
    if (issue != Tube_nomme::TRANSFERT_COMPLET)
    {
      // the opening failed, or the write after it
      if (tube_reception.Erreur().compare(0, 20, "ecriture sur le tube") != 0)
        std::cout << "\n *** erreur en ouverture du pipe " << nom_tube_reception
                  << " peut-etre n'existe t'il pas ? en tout cas il ne veut pas s'ouvrir !! ";
      Echec_transfert(tube_reception, issue);
    }
    if (niveau > 5)
      Affiche_detail(std::cout, "\n *********** donnees envoyees ************ ",
                     "\n  ******** fin grandeurs envoyees ************** ");
  }
  if (niveau > 5)
    std::cout << "\n KVpp-utilisation d'umat: fermeture du tube en ecriture" << std::endl;
}

// Lets the server's next read end before its first byte, which LectureDonneesUmat reports as the
// end. Nothing is done when no request got through, since no server is known to be waiting.
void UmatAbaqus::Fin_des_requetes()
{
  if (!requetes_envoyees)
    return;
  // Cleared before the closing, so a second call returns at once.
  requetes_envoyees = false;
  // a server between its reply and its next open is waited for a little
  tube_reception.Fermer_sans_ecrire(0.5);
}

// Waits for the reply on tube_envoi, so the request must have been sent first; the serving side
// writes only after reading one.
void UmatAbaqus::LectureResultatUmat(bool sans_transfert, int niveau)
{
  if (niveau > 5)
    std::cout << "\n kvpp-utilisation d'umat:  ouverture du tube en lecture, lecture sur le tube" << std::endl;
  if (!sans_transfert)
  {
    const Tube_nomme::Issue issue = tube_envoi.Lire_enregistrement(bloc + Cable::DEBUT_REPONSE, Cable::TAILLE_REPONSE);
    // Here an end of file before the first byte is a failure too, unlike in LectureDonneesUmat: a
    // request that was sent must get its reply.
    if (issue != Tube_nomme::TRANSFERT_COMPLET)
      Echec_transfert(tube_envoi, issue);
    Copie_base_vers_evolue_PourUmat(niveau);
  }
  if (niveau > 5)
    std::cout << "\n KVpp-utilisation d'umat: fermeture du tube en lecture" << std::endl;
}

// ---- reset, transfers to a point

void UmatAbaqus::Init_un(int ndi, int nshr)
{
  // Sets a neutral state: no stress or strain, identity rotation and bases, a step from 0 to 1.
  // The block, the material name and the element, point, step and increment numbers are not
  // touched.
  sigma->Inita(0.);
  eps_tdt->Inita(0.);
  delta_eps->Inita(0.);
  energie_elastique = dissipation_plastique = dissipation_visqueuse = 0.;
  pnewdt = ConstMath::tresgrand;
  temps_t = 0.;
  // The three times are set to agree with each other: 0 + 1 = 1, the relation that
  // Copie_base_vers_evolue also keeps.
  temps_tdt = 1.;
  delta_t = 1.;
  temper_t = 0.;
  delta_temper = 0.;
  dim_tens = ndi;
  nb_tau_ij = nshr;
  // The total follows from the two counts, for example 3 + 1 = 4 or 2 + 1 = 3.
  nb_ij_tenseur = ndi + nshr;
  nb_variables_etat = 0;
  for (int i = 1; i <= coordonnee.Dimension(); i++)
    coordonnee(i) = 0.;
  for (int i = 1; i <= 3; i++)
    for (int j = 1; j <= 3; j++)
      mat_corota(i, j) = (i == j) ? 1. : 0.;
  longueur_characteristique = 1.;
  for (int i = 1; i <= giB_t.NbVecteur(); i++)
    for (int j = 1; j <= giB_t.Dimension(); j++)
    {
      giB_t.CoordoB(i)(j) = (i == j) ? 1. : 0.;
      giB_tdt.CoordoB(i)(j) = (i == j) ? 1. : 0.;
    }
  if (giB_t.NbVecteur() == 2)
    for (int j = 1; j <= N_tdt.Dimension(); j++)
      N_tdt(j) = 0.;
  // Must come after the loop above, so that with two base vectors both normals are zero.
  N_t = N_tdt;
  nb_du_plis = 1;
  nb_pt_dans_le_plis = 1;
}

// sigma serves for the stress at t and at t+dt. This transfer must therefore come before the new
// stress is stored in it, and Transfert_Umat_ptInteg_tdt after.
void UmatAbaqus::Transfert_Umat_ptInteg_t(PtIntegMecaInterne& pt) const
{
  pt.EpsBB() = *eps_tdt;
  pt.DeltaEpsBB() = *delta_eps;
  pt.SigHH_t() = *sigma;
}

void UmatAbaqus::Transfert_Umat_ptInteg_tdt(PtIntegMecaInterne& pt) const { pt.SigHH() = *sigma; }

// ---- prints, restart

void UmatAbaqus::Affiche_detail(std::ostream& sort, const char* ouverture, const char* fermeture) const
{
  // One line of raw values from the block: its title, its offset in bytes and how many doubles to
  // print.
  struct Serie
  {
    const char* titre;
    std::size_t decalage;
    int nb;
  };
  // These series show the block itself, with its doubled shear strains, whereas the lines further
  // down print the members. Six positions are printed whatever the case, so with 3 or 4 components
  // the last ones are not part of the current tensor.
  const Serie series[] = {{"\n sigma_t ", Cable::STRESS, 6},     {"\n def ", Cable::STRAN, 6},
                          {"\n deltatdef ", Cable::DSTRAN, 6},   {"\n rotation ", Cable::DROT, 9},
                          {"\n gradiant_t ", Cable::DFGRD0, 9}, {"\n gradiant_tdt ", Cable::DFGRD1, 9}};
  sort << ouverture;
  for (const Serie& s : series)
  {
    sort << s.titre;
    for (int k = 0; k < s.nb; k++)
      sort << "(" << k << ")= " << Double_bloc(s.decalage, k);
  }
  sort << "\n temps_t= " << temps_t << " temps_tdt= " << temps_tdt << " delta_t= " << delta_t;
  sort << "\n temper_t= " << temper_t << " delta_temper= " << delta_temper;
  sort << "\n nom_materiau= " << Nom_affichable(nom_materiau);
  sort << "\n dim_tens= " << dim_tens << " nb_tau_ij= " << nb_tau_ij << " nb_ij_tenseur= " << nb_ij_tenseur;
  sort << "\n nb_variables_etat= " << nb_variables_etat;
  sort << "\n Coordonnee= " << coordonnee;
  sort << "\n mat_corota= " << mat_corota;
  sort << "\n longueur_characteristique= " << longueur_characteristique;
  sort << "\n BaseB giB_t= " << giB_t << "\n BaseB giB_tdt = " << giB_tdt;
  if (giB_t.NbVecteur() == 2)
    sort << "\n N_t= " << N_t << ", N_tdt= " << N_tdt;
  sort << "\n nb_elem= " << nb_elem << " nb_pt_integ= " << nb_pt_integ << " nb_du_plis= " << nb_du_plis
       << " nb_pt_dans_le_plis= " << nb_pt_dans_le_plis << " nb_step= " << nb_step
       << " nb_increment= " << nb_increment;
  sort << fermeture << std::endl;
}

void UmatAbaqus::Affiche(std::ostream& sort, int) const
{
  Affiche_detail(sort, "\n *********** info umat ************ ", "\n  ******** fin grandeurs  ************** ");
}

// Writes the marker, then a label before each name. Lecture_base_info reads these words in the
// same order, so the two must change together.
void UmatAbaqus::Ecriture_base_info(std::ostream& sort, int cas) const
{
  if (cas == 1)
    sort << "\n StructureUmat_Abaqus: "
         << " nom_tube_envoi " << nom_tube_envoi << " nom_tube_reception= " << nom_tube_reception << " ";
}

void UmatAbaqus::Lecture_base_info(std::istream& ent, int cas)
{
  // Only case 1 writes anything, so for another case nothing is consumed from the stream.
  if (cas != 1)
    return;
  std::string mot;
  ent >> mot;
  if (mot != "StructureUmat_Abaqus:")
  {
    std::cout << "\n erreur en lecture des parametres d'une structure Umat abaqus !! "
              << "\n UmatAbaqus::Lecture_base_info(... ";
    Sortie(1);
  }
  std::string etiquette, envoi, reception;
  // The two labels are read only to step over them and are not compared; the names are found by
  // their place in the sequence.
  ent >> etiquette >> envoi >> etiquette >> reception;
  // Both names are checked before either is adopted. A blank inside a name would split it in two
  // at the next reading, since >> stops at white space.
  if (!ent || !Tube_nomme::Nom_sans_blanc_ni_controle(envoi) || !Tube_nomme::Nom_sans_blanc_ni_controle(reception))
  {
    std::cout << "\n erreur en lecture des parametres d'une structure Umat abaqus !! "
              << "\n UmatAbaqus::Lecture_base_info(... ";
    Sortie(1);
  }
  Change_nom_pipe_envoi(envoi);
  Change_nom_pipe_reception(reception);
}
