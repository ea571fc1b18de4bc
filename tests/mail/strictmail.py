"""Reads one mail as a strict mail reader does, with Python's email.policy.strict (a
defect of the message ends the script with an error), and prints one line per
attachment, its fields separated by tabs: the MIME type, the file name, the transfer
encoding as the header parser reads it, the number of defects found in the part's
headers and the attached bytes in base64."""
import base64
import email
import email.policy
import sys


def main(path):
    with open(path, "rb") as f:
        message = email.message_from_bytes(f.read(), policy=email.policy.strict)
    for part in message.iter_attachments():
        defects = sum(len(getattr(value, "defects", ())) for value in part.values())
        cte = part["content-transfer-encoding"].cte
        data = part.get_payload()
        # Decoded by the parsed encoding: get_payload(decode=True) of Python 3.11 compares
        # the header's raw text, so a blank after "base64" would leave the text undecoded.
        content = base64.b64decode(data) if cte == "base64" else data.encode()
        print("\t".join([part.get_content_type(), part.get_filename() or "", cte,
                         str(defects), base64.b64encode(content).decode()]))


main(sys.argv[1])
